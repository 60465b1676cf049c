-- Texts of the server choice and character creation.
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_GAME_START', 'Start', NULL, NULL),
  ('UI', 'TEXT_USER_LODING_FAIL', 'The character could not be loaded.', NULL, NULL),
  ('UI', 'TEXT_ALL_DELETE_CONFIRM', 'Delete account', 'Your characters on every server will be deleted. Continue?', NULL),
  ('UI', 'TEXT_ALL_DELETE_RECONFIRM', 'Delete account', 'Deleted characters cannot be restored. Delete them on every server now?', NULL),
  ('UI', 'TEXT_USER_NAME', 'Name', NULL, NULL),
  ('UI', 'TEXT_CRUSADE_DESC', 'Crusaders: strong walls and heavy cavalry.', NULL, NULL),
  ('UI', 'TEXT_ARAB_DESC', 'Desert kingdoms: swift riders and rich trade.', NULL, NULL),
  ('UI', 'TEXT_CHINA_DESC', 'Eastern empire: many soldiers and fast building.', NULL, NULL);
