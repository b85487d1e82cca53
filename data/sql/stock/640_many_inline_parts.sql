-- Hardware of the doors with three or four inline panels: the panel
-- fastenings (finish digit appended), the notched-panel part and the clip
-- of a butt-glazed notch. Other forms may carry the same roles, so a role
-- already in the table keeps its part.
INSERT OR IGNORE INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('PanelFastening', '', 'KVK81', 'Panel fastening'),
    ('SecondPanelFastening', '', 'KVK82', 'Second panel fastening'),
    ('NotchedPanelHardware', '', 'KVK87', 'Notched-panel hardware'),
    ('ButtGlazeClip', '', 'KVC12', 'Butt-glaze clip');
