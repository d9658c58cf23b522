import ezdxf
# The entity forms CAD programs write from R13 on, in one small file:
# ELLIPSE, MTEXT whose text runs over 250 characters (code 3 chunks before
# code 1), HATCH, an old-style POLYLINE with bulged VERTEX entities, a
# polyface mesh (its face records have no position), colours by layer
# written out (62 = 256), and a title block in paper space (67 = 1).
doc = ezdxf.new('R2000')
doc.layers.add('ROUGE', color=1)
doc.layers.add('CADRE', color=5)
msp = doc.modelspace()
msp.add_line((0, 0), (400, 0), dxfattribs={'layer': 'ROUGE', 'color': 256})
msp.add_line((0, 0), (0, 300), dxfattribs={'layer': 'ROUGE'})
msp.add_ellipse((200, 150), major_axis=(80, 0), ratio=0.5, dxfattribs={'layer': 'ROUGE', 'color': 256})
msp.add_ellipse((300, 80), major_axis=(0, 50), ratio=0.4, start_param=0, end_param=3.14159265358979)
msp.add_circle((380, 280), radius=60)
p = msp.add_polyline2d([(20, 20), (120, 20), (120, 80)], format='xy')
p.vertices[0].dxf.bulge = 1.0
mesh = msp.add_polyface()
mesh.append_face([(150, 200), (250, 200), (250, 260), (150, 260)])
mtext = msp.add_mtext('Cotes en millimetres. ' * 14, dxfattribs={'insert': (10, 290), 'char_height': 5})
h = msp.add_hatch(color=3)
h.paths.add_polyline_path([(300, 200), (340, 200), (340, 240)], is_closed=True)
psp = doc.layout('Layout1')
psp.add_line((0, 0), (5000, 0), dxfattribs={'layer': 'CADRE'})
psp.add_line((0, 0), (0, 100), dxfattribs={'layer': 'CADRE'})
psp.add_text('CARTOUCHE', dxfattribs={'insert': (10, 10), 'height': 20, 'layer': 'CADRE'})
doc.saveas('ezdxf_r2000_formes_r13.dxf')
