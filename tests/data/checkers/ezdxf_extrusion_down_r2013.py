import ezdxf, math
doc = ezdxf.new('R2013')
msp = doc.modelspace()
# A part drawn in a mirrored view: circles, arcs and a bulged polyline whose
# extrusion points down (their OCS x runs against the world's x).
down = (0, 0, -1)
msp.add_line((0, 0), (4000, 0))
msp.add_line((0, 0), (0, 2500))
msp.add_circle((-1000, 1000), radius=400, dxfattribs={'extrusion': down})
msp.add_arc((-3000, 1000), radius=600, start_angle=0, end_angle=120, dxfattribs={'extrusion': down})
p = msp.add_lwpolyline([(-500, 2000, 0, 0, 0.5), (-3500, 2000, 0, 0, 0), (-3500, 2400)], format='xyseb', dxfattribs={'extrusion': down})
msp.add_text('MIROIR', dxfattribs={'insert': (-200, 300), 'height': 150, 'extrusion': down})
msp.add_ellipse((2000, 1200), major_axis=(600, 600), ratio=0.4)
msp.add_circle((3000, 600), radius=300)
doc.saveas('ezdxf_extrusion_down_r2013.dxf')
