-- Hardware of the square-panel return forms: the finish items (finish digit
-- appended). Other forms may carry the same roles, so a role already in the
-- table keeps its part.
INSERT OR IGNORE INTO PartCodes (Role, Variant, Part, Description) VALUES
    ('FinishItemA', '', 'KVK83', 'Finish item A'),
    ('FinishItemB', '', 'KVK84', 'Finish item B'),
    ('FinishItemC', '', 'KVK85', 'Finish item C');
