#!/bin/sh
# The two R14 (AC1014) files of tests/data/corpus/dxf made by Inkscape's
# "Desktop Cutting Plotter (AutoCAD DXF R14)" output (Debian package
# inkscape 1.2.2, with python3-lxml, python3-numpy, python3-cssselect and
# python3-tinycss2), from SVG files of the corpus.
set -e
cd "$(dirname "$0")/../corpus"
x=/usr/share/inkscape/extensions
(cd $x && /usr/bin/python3 dxf_outlines.py --POLY=true "$OLDPWD/svg/openclipart_laos_flag_guides.svg") \
  > dxf/inkscape_r14_laos_lwpolyline_spline.dxf
(cd $x && /usr/bin/python3 dxf_outlines.py --ROBO=true "$OLDPWD/svg/w3c_paths-arcs01.svg") \
  > dxf/inkscape_r14_robo_splines.dxf
