-- Part codes of the two-inline forms' hardware: the two-panel kit (finish
-- digit appended) and the notched-panel hardware of a notched glass.
INSERT INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('TwoPanelKit', '', 'KVK92', 'Two-panel hardware kit'),
    ('NotchedPanelHardware', '', 'KVN40', 'Notched-panel hardware');
