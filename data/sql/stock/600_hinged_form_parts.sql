-- Part codes of the hinged forms' own cut-list lines: headers, thresholds
-- (the threshold parts carry the captions of their options), wall jambs,
-- the extra-high U-channel, the heavy-header insert and bead, and the
-- single-panel and heavy-header hardware kits (finish digit appended).
INSERT INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('Header', 'Standard', '319', 'Standard header'),
    ('Header', 'Heavy', '117', 'Heavy header'),
    ('HeavyHeaderInsert', '', 'KVJ118', 'Heavy-header insert'),
    ('HeaderBead', '', 'KVG119', 'Heavy-header bead'),
    ('Threshold', '119', '119', '119 threshold'),
    ('Threshold', '124', '124', '124 threshold'),
    ('Threshold', 'Butt', '116', 'Butt threshold'),
    ('WallJamb', '', 'KVJ203', 'Wall jamb'),
    ('UChannel164', '', '164', 'KVJ 164 extra-high U-channel'),
    ('SinglePanelKit', '', 'KVK90', 'Single-panel hardware kit'),
    ('HeavyHeaderHardware', '', 'KVK95', 'Heavy-header hardware');
