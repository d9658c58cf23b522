# Run inside Scribus (-py): exports the document it opened to the PDF named
# by the first argument.
import sys, scribus
pdf = scribus.PDFfile()
pdf.file = sys.argv[1]
pdf.save()
scribus.closeDoc()
