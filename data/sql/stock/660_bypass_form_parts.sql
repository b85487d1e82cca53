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
    ('Bypass Two Panel Hardware', 'Lqb', 'KVQ508', 'Lumora framed bypass hardware of the two-panel layouts (finish digit appended)');

-- The framed bypass panels come in KD glass only: the panel units of the
-- line are priced for a door in its own glass or in Clear beside KD panels.
INSERT INTO PriceTable
SELECT ModelIndex, d.glass, 'KD', HeightLow, HeightHigh, WidthLow, WidthHigh, PanelLow, PanelHigh,
       Silver, Gold, FinishBase, FinishBaseAlt, BrushedNickel, Description, Revision, SatinSilver,
       ORBronze, BrushedBronze, MatteBlack
FROM PriceTable CROSS JOIN (SELECT 'Aquatex' AS glass UNION ALL SELECT 'Clear') AS d
WHERE ModelIndex IN (44, 45) AND Field1 = 'Aquatex' AND Description = 'bypass sample';
INSERT INTO PriceTable1
SELECT ModelIndex, d.glass, 'KD', HeightLow, HeightHigh, WidthLow, WidthHigh, PanelLow, PanelHigh,
       Silver, Gold, FinishBase, FinishBaseAlt, BrushedNickel, Description, Revision, SatinSilver,
       ORBronze, BrushedBronze, MatteBlack
FROM PriceTable1 CROSS JOIN (SELECT 'Aquatex' AS glass UNION ALL SELECT 'Clear') AS d
WHERE ModelIndex IN (44, 45) AND Field1 = 'Aquatex' AND Description = 'bypass sample';
