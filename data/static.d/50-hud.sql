-- Quests the guidance markers point at: logging at the sawmill, the sawmill raised to level 3 (from town
-- level 5), the warehouse arrangement and troop recruiting.
INSERT INTO t_SDQuest (id, qtype, v0, v1, v2, v3) VALUES
  (200016, 70, 1, 0, 0, 0),
  (200017, 0, 3, 201, 0, 0),
  (200018, 140, 1, 0, 0, 0),
  (200019, 60, 1, 1, 0, 0);

INSERT INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('SQ_QUEST', '200016', 'Lumber for the town', 'Send loggers out from the sawmill.', 'Reward: 100 gold.'),
  ('SQ_STORY', '200016', 'The builders wait', 'Your advisor has a request.', NULL),
  ('SQ_QUEST', '200017', 'A greater sawmill', 'Raise the sawmill to level 3.', 'Reward: 300 gold.'),
  ('SQ_STORY', '200017', 'More timber', 'Your advisor has a request.', NULL),
  ('SQ_QUEST', '200018', 'Order in the warehouse', 'Arrange the warehouse.', 'Reward: 100 gold.'),
  ('SQ_STORY', '200018', 'Crowded shelves', 'Your advisor has a request.', NULL),
  ('SQ_QUEST', '200019', 'New recruits', 'Recruit troops of the first kind.', 'Reward: 100 gold.'),
  ('SQ_STORY', '200019', 'The drill ground', 'Your advisor has a request.', NULL);
