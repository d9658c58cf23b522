# The strict DXF check: ezdxf's reader without recovery, then its audit.
# (`ezdxf audit` alone recovers and exits 0 even on broken files.)
# Run with /usr/bin/python3, whose modules hold Debian's python3-ezdxf.
import sys, ezdxf
try:
    doc = ezdxf.readfile(sys.argv[1])
    aud = doc.audit()
    print(doc.dxfversion, 'entities', len(doc.modelspace()), 'audit-errors', len(aud.errors))
    for e in aud.errors[:5]:
        print(e)
    sys.exit(1 if aud.errors else 0)
except Exception as e:
    print('ERROR', type(e).__name__, e)
    sys.exit(1)
