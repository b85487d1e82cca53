-- Part codes of the two-return forms' cut lists and hardware: the 90 and
-- 135 posts, the 135 snap post and the adjustable post of a buttress, the
-- panel fastening part (finish digit appended), the heavy-header post
-- parts, the post kits of both families, the butt-glaze parts and the
-- notched-panel part. Other forms with returns print the same roles, so a
-- row another file already holds stays as it is.
INSERT OR IGNORE INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('Post', '90', 'KVJ290', '90 post'),
    ('Post', '135', 'KVJ235', '135 post'),
    ('SnapPost', '135', 'KVA813', '135 snap post'),
    ('AdjustablePost', '', 'KVA820', 'Adjustable post'),
    ('PanelFastening', '', 'KVK91', 'Panel fastening part'),
    ('HeavyHeaderPost', '90', 'KVK96', 'Heavy-header 90 part'),
    ('HeavyHeaderPost', '135', 'KVK97', 'Heavy-header 135 part'),
    ('HeavyHeaderPost', 'ADJ', 'KVK98', 'Heavy-header ADJ part'),
    ('PostKit', '90', 'KVK290', '90 post kit'),
    ('PostKit', '135', 'KVK235', '135 post kit'),
    ('PostKit', 'ADJ', 'KVK220', 'ADJ post kit'),
    ('SecondPostKit', '135', 'KVK236', 'Second 135 kit'),
    ('SecondPostKit', 'ADJ', 'KVK221', 'Second ADJ kit'),
    ('ButtGlazeClip', '', 'KVB410', 'Butt-glaze clip'),
    ('ButtGlazeCorner', '', 'KVB420', 'Butt-glaze corner'),
    ('NotchedPanel', '', 'KVN430', 'Notched-panel part');
