-- Texts of the war menu and the region's hostile forces list.
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'SOLDIER_TRAIN_TITLE', 'Training war', NULL, NULL),
  ('UI', 'SOLDIER_TRAIN_DESC', 'Fight the hostile forces of the region to train your troops.', NULL, NULL),
  ('UI', 'SOLDIER_SOLDIER_TITLE', 'Conquest war', NULL, NULL),
  ('UI', 'SOLDIER_SOLDIER_DESC', 'March on the towns of the region and bring them under your rule.', NULL, NULL),
  ('UI', 'SOLDIER_ARENA_TITLE', 'Arena', NULL, NULL),
  ('UI', 'SOLDIER_ARENA_DESC', 'Not available yet.', NULL, NULL),
  ('UI', 'SOLDIER_EXPANSION_TITLE', 'Expansion war', NULL, NULL),
  ('UI', 'SOLDIER_EXPANSION_DESC', 'Not available yet.', NULL, NULL);
