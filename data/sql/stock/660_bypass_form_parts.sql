-- Part codes of the frameless bypass forms' cut lists by role text and line
-- (the extrusions take the finish digit), and the hardware cells the
-- layouts add after the line's own.
INSERT INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('Bypass HEADER', 'Lmb', 'KVL401', 'Lumora frameless bypass header'),
    ('Bypass SILL', 'Lmb', 'KVL402', 'Lumora frameless bypass sill'),
    ('Bypass WALL JAMB', 'Lmb', 'KVL403', 'Lumora frameless bypass wall jamb'),
    ('Bypass PANEL JAMB', 'Lmb', 'KVL404', 'Lumora frameless bypass panel jamb'),
    ('Bypass SNAP JAMB', 'Lmb', 'KVL405', 'Lumora frameless bypass snap jamb'),
    ('Bypass T-HOLD', 'Lmb', 'KVL406', 'Lumora frameless bypass threshold'),
    ('Bypass CORNER POST', 'Lmb', 'KVL407', 'Lumora frameless bypass corner post'),
    ('Bypass CONNECTOR', 'Lmb', 'KVL408', 'Lumora frameless bypass connector'),
    ('Bypass TAPERED JAMB', 'Lmb', 'KVL409', 'Lumora frameless bypass tapered jamb'),
    ('Bypass Panel Hardware', 'Lmb', 'KVL501', 'Lumora frameless bypass panel hardware (finish digit appended)'),
    ('Bypass Panel Hardware Bare', 'Lmb', 'KVL502', 'Lumora frameless bypass panel hardware without finish'),
    ('Bypass Return Hardware', 'Lmb', 'KVL503', 'Lumora frameless bypass return hardware'),
    ('Bypass Post 90', 'Lmb', 'KVL504', 'Lumora frameless bypass 90 corner post hardware'),
    ('Bypass Post 135', 'Lmb', 'KVL505', 'Lumora frameless bypass 135 corner post hardware'),
    ('Bypass Butt Glaze 1', 'Lmb', 'KVL506', 'Lumora frameless bypass butt-glaze clip'),
    ('Bypass Butt Glaze 2', 'Lmb', 'KVL507', 'Lumora frameless bypass butt-glaze seal'),
    ('Bypass Two Panel Hardware', 'Lmb', 'KVL508', 'Lumora frameless bypass hardware of the two-panel layouts (finish digit appended)'),
    ('Bypass HEADER', 'Tvb', 'KVT401', 'Tevana bypass header'),
    ('Bypass SILL', 'Tvb', 'KVT402', 'Tevana bypass sill'),
    ('Bypass WALL JAMB', 'Tvb', 'KVT403', 'Tevana bypass wall jamb'),
    ('Bypass PANEL JAMB', 'Tvb', 'KVT404', 'Tevana bypass panel jamb'),
    ('Bypass SNAP JAMB', 'Tvb', 'KVT405', 'Tevana bypass snap jamb'),
    ('Bypass T-HOLD', 'Tvb', 'KVT406', 'Tevana bypass threshold'),
    ('Bypass CORNER POST', 'Tvb', 'KVT407', 'Tevana bypass corner post'),
    ('Bypass CONNECTOR', 'Tvb', 'KVT408', 'Tevana bypass connector'),
    ('Bypass TAPERED JAMB', 'Tvb', 'KVT409', 'Tevana bypass tapered jamb'),
    ('Bypass Panel Hardware', 'Tvb', 'KVT501', 'Tevana bypass panel hardware (finish digit appended)'),
    ('Bypass Panel Hardware Bare', 'Tvb', 'KVT502', 'Tevana bypass panel hardware without finish'),
    ('Bypass Return Hardware', 'Tvb', 'KVT503', 'Tevana bypass return hardware'),
    ('Bypass Post 90', 'Tvb', 'KVT504', 'Tevana bypass 90 corner post hardware'),
    ('Bypass Post 135', 'Tvb', 'KVT505', 'Tevana bypass 135 corner post hardware'),
    ('Bypass Butt Glaze 1', 'Tvb', 'KVT506', 'Tevana bypass butt-glaze clip'),
    ('Bypass Butt Glaze 2', 'Tvb', 'KVT507', 'Tevana bypass butt-glaze seal'),
    ('Bypass Two Panel Hardware', 'Tvb', 'KVT508', 'Tevana bypass hardware of the two-panel layouts (finish digit appended)'),
    ('Bypass HEADER', 'Lqb', 'KVQ401', 'Lumora framed bypass header'),
    ('Bypass SILL', 'Lqb', 'KVQ402', 'Lumora framed bypass sill'),
    ('Bypass WALL JAMB', 'Lqb', 'KVQ403', 'Lumora framed bypass wall jamb'),
    ('Bypass PANEL JAMB', 'Lqb', 'KVQ404', 'Lumora framed bypass panel jamb'),
    ('Bypass SNAP JAMB', 'Lqb', 'KVQ405', 'Lumora framed bypass snap jamb'),
    ('Bypass T-HOLD', 'Lqb', 'KVQ406', 'Lumora framed bypass threshold'),
    ('Bypass CORNER POST', 'Lqb', 'KVQ407', 'Lumora framed bypass corner post'),
    ('Bypass TAPERED JAMB', 'Lqb', 'KVQ409', 'Lumora framed bypass tapered jamb'),
    ('Bypass T-BAR', 'Lqb', 'KVQ410', 'Lumora framed bypass T-bar across the door frame'),
    ('Bypass Sill Vinyl', 'Lqb', 'WQV420', 'Lumora framed bypass sill vinyl insert'),
    ('Bypass Panel Hardware', 'Lqb', 'KVQ501', 'Lumora framed bypass panel hardware (finish digit appended)'),
    ('Bypass Return Hardware', 'Lqb', 'KVQ503', 'Lumora framed bypass return hardware'),
    ('Bypass Two Panel Hardware', 'Lqb', 'KVQ508', 'Lumora framed bypass hardware of the two-panel layouts (finish digit appended)'),
    ('Bypass HEADER', 'Oxb', 'KVO401', 'Ormane framed bypass header'),
    ('Bypass SILL', 'Oxb', 'KVO402', 'Ormane framed bypass sill'),
    ('Bypass WALL JAMB', 'Oxb', 'KVO403', 'Ormane framed bypass wall jamb'),
    ('Bypass PANEL JAMB', 'Oxb', 'KVO404', 'Ormane framed bypass panel jamb'),
    ('Bypass SNAP JAMB', 'Oxb', 'KVO405', 'Ormane framed bypass snap jamb'),
    ('Bypass T-HOLD', 'Oxb', 'KVO406', 'Ormane framed bypass threshold'),
    ('Bypass CORNER POST', 'Oxb', 'KVO407', 'Ormane framed bypass corner post'),
    ('Bypass TAPERED JAMB', 'Oxb', 'KVO409', 'Ormane framed bypass tapered jamb'),
    ('Bypass T-BAR', 'Oxb', 'KVO410', 'Ormane framed bypass T-bar across the door frame'),
    ('Bypass Panel Hardware', 'Oxb', 'KVO501', 'Ormane framed bypass panel hardware (finish digit appended)'),
    ('Bypass Return Hardware', 'Oxb', 'KVO503', 'Ormane framed bypass return hardware'),
    ('Bypass Two Panel Hardware', 'Oxb', 'KVO508', 'Ormane framed bypass hardware of the two-panel layouts (finish digit appended)'),
    ('Bypass HEADER', 'Hvb', 'KVH401', 'Halvern framed bypass header'),
    ('Bypass SILL', 'Hvb', 'KVH402', 'Halvern framed bypass sill'),
    ('Bypass WALL JAMB', 'Hvb', 'KVH403', 'Halvern framed bypass wall jamb'),
    ('Bypass PANEL JAMB', 'Hvb', 'KVH404', 'Halvern framed bypass panel jamb'),
    ('Bypass SNAP JAMB', 'Hvb', 'KVH405', 'Halvern framed bypass snap jamb'),
    ('Bypass T-HOLD', 'Hvb', 'KVH406', 'Halvern framed bypass threshold'),
    ('Bypass CORNER POST', 'Hvb', 'KVH407', 'Halvern framed bypass corner post'),
    ('Bypass SNAP POST', 'Hvb', 'KVH411', 'Halvern framed bypass snap post'),
    ('Bypass TAPERED JAMB', 'Hvb', 'KVH409', 'Halvern framed bypass tapered jamb'),
    ('Bypass T-BAR', 'Hvb', 'KVH410', 'Halvern framed bypass T-bar across the door frame'),
    ('Bypass Panel Hardware', 'Hvb', 'KVH501', 'Halvern framed bypass panel hardware (finish digit appended)'),
    ('Bypass Return Hardware', 'Hvb', 'KVH503', 'Halvern framed bypass return hardware'),
    ('Bypass Two Panel Hardware', 'Hvb', 'KVH508', 'Halvern framed bypass hardware of the two-panel layouts (finish digit appended)');

-- The framed hinged (Hvh) and pivot (Hvp) doors: frame extrusions by role
-- and line (finish digit appended), the factory items of their parts list
-- and their hardware.
INSERT INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('Framed T-HOLD', 'Hvh', 'KVD601', 'Halvern hinged door threshold'),
    ('Framed WALL JAMB', 'Hvh', 'KVD602', 'Halvern hinged door wall jamb'),
    ('Framed STRIKE JAMB', 'Hvh', 'KVD603', 'Halvern hinged door strike jamb'),
    ('Framed DRIP CHANNEL', 'Hvh', 'KVD604', 'Halvern hinged door drip channel'),
    ('Framed DRIP ANCHOR', 'Hvh', 'KVD605', 'Halvern hinged door drip anchor'),
    ('Framed T-HOLD', 'Hvp', 'KVP601', 'Halvern pivot door threshold'),
    ('Framed FASCIA', 'Hvp', 'KVP602', 'Halvern pivot door fascia'),
    ('Framed WALL JAMB', 'Hvp', 'KVP603', 'Halvern pivot door wall jamb'),
    ('Framed STRIKE JAMB', 'Hvp', 'KVP604', 'Halvern pivot door strike jamb'),
    ('Framed Gold STRIKE JAMB', 'Hvp', 'KVP6042', 'Halvern pivot door strike jamb, gold'),
    ('Framed EXPANDER', 'Hvp', 'KVP605', 'Halvern pivot door expander'),
    ('Framed DRIP CHANNEL', 'Hvp', 'KVP606', 'Halvern pivot door drip channel'),
    ('Framed DRIP ANCHOR', 'Hvp', 'KVP607', 'Halvern pivot door drip anchor'),
    ('Framed Stk Assy', '', 'KVP7', 'Halvern pivot door stock jamb assembly (length and finish digit appended)'),
    ('Framed Item 2', '', 'WQG102', 'Halvern framed door glazing vinyl'),
    ('Framed Item 3', '', 'WQS103', 'Halvern framed door frame screws'),
    ('Framed Item 4', '', 'WQH104', 'Halvern hinged door glazing clips'),
    ('Framed Item 5', '', 'WQH105', 'Halvern hinged door bumpers'),
    ('Framed Item 6', '', 'WQP106', 'Halvern pivot door jamb vinyl'),
    ('Framed Item 7', '', 'WQP107', 'Halvern pivot door pivot caps (finish digit appended)'),
    ('Framed Item 8', '', 'WQP108', 'Halvern pivot door sweep'),
    ('Framed Item 9', '', 'WQP109', 'Halvern pivot door expander screws'),
    ('Framed Hinge Hardware', '', 'WQX470', 'Halvern hinged door hinge hardware (finish digit appended)'),
    ('Framed KD Hardware', '', 'WQX480', 'Halvern hinged door KD glazing hardware (finish digit appended)'),
    ('Framed Pivot Hardware', '', 'WQX020', 'Halvern pivot door hardware (finish digit appended)'),
    ('Framed KD Pivot Hardware', '', 'WQX030', 'Halvern pivot door KD glazing hardware (finish digit appended)');

-- The framed bypass panels come in KD glass or in the door's: the panel
-- units of the lines are priced for a door in its own glass or in Clear
-- beside KD panels, and in Clear beside Clear panels.
INSERT INTO PriceTable
SELECT ModelIndex, d.glass, d.panel, HeightLow, HeightHigh, WidthLow, WidthHigh, PanelLow, PanelHigh,
       Silver, Gold, FinishBase, FinishBaseAlt, BrushedNickel, Description, Revision, SatinSilver,
       ORBronze, BrushedBronze, MatteBlack
FROM PriceTable CROSS JOIN (SELECT 'Aquatex' AS glass, 'KD' AS panel UNION ALL SELECT 'Clear', 'KD'
                     UNION ALL SELECT 'Clear', 'Clear') AS d
WHERE ModelIndex IN (44, 45, 26, 27, 24, 25) AND Field1 = 'Aquatex' AND Description = 'bypass sample';
INSERT INTO PriceTable1
SELECT ModelIndex, d.glass, d.panel, HeightLow, HeightHigh, WidthLow, WidthHigh, PanelLow, PanelHigh,
       Silver, Gold, FinishBase, FinishBaseAlt, BrushedNickel, Description, Revision, SatinSilver,
       ORBronze, BrushedBronze, MatteBlack
FROM PriceTable1 CROSS JOIN (SELECT 'Aquatex' AS glass, 'KD' AS panel UNION ALL SELECT 'Clear', 'KD'
                     UNION ALL SELECT 'Clear', 'Clear') AS d
WHERE ModelIndex IN (44, 45, 26, 27, 24, 25) AND Field1 = 'Aquatex' AND Description = 'bypass sample';
