-- Texts and rates of the away notifications.
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_APP_NAME', 'Kingdoms', NULL, NULL),
  ('UI', 'ATTENDANCE_EVENT', 'Today''s attendance reward is waiting for you.', NULL, NULL),
  ('PUSHALERT', 'GATHER', 'Your gather orders are full.', NULL, NULL),
  ('PUSHALERT', 'WAR', 'Your war orders are full.', NULL, NULL),
  ('PUSHALERT', 'PATROL', 'Your patrol orders are full.', NULL, NULL),
  ('PUSHALERT', 'STAMINA', 'Your stamina is full.', NULL, NULL),
  ('PUSHALERT', 'RESOURCE', 'Your storage is full.', NULL, NULL),
  ('PUSHALARM', 'ARENA', 'The arena opens soon.', NULL, NULL);
INSERT OR REPLACE INTO t_SDScalar (name, val) VALUES
  ('GatherIncTick', 1),
  ('WarIncTick', 1),
  ('PatrolIncTick', 1);
