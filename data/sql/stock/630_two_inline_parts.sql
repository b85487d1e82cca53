-- The two-panel hardware kit of the doors with two inline panels (finish
-- digit appended).
INSERT OR IGNORE INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('TwoPanelKit', '', 'KVK92', 'Two-panel hardware kit');
