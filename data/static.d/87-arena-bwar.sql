-- Texts of the arena and the race war: their lists, screens, notices and rankings.
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'ARENA_IN_PROGRESS', 'In progress: %d min left', NULL, NULL),
  ('UI', 'BUTTON_ARENA_JOIN', 'Join', NULL, NULL),
  ('UI', 'BUTTON_ARENA_EXIT', 'Leave', NULL, NULL),
  ('UI', 'BUTTON_RANK_INFO', 'Ranking', NULL, NULL),
  ('UI', 'BUTTON_CHALLENGE', 'Challenge', NULL, NULL),
  ('UI', 'ARENA_DEFENSIVE', '%d successive defences', NULL, NULL),
  ('UI', 'ARENA_VACANT', 'The champion''s seat is vacant.', NULL, NULL),
  ('UI', 'ARENA_HERO_DESC', '%d in a row  (%d wins, %d defeats)', NULL, NULL),
  ('UI', 'ARENA_EXIT', 'Withdraw your hero from the arena?', NULL, NULL),
  ('UI', 'ARENA_CHALLENGE', 'Your hero is a challenger again.', NULL, NULL),
  ('UI', 'ARENA_CHAMPION', 'Your hero is the arena''s champion!', NULL, NULL),
  ('UI', 'ARENA_WINS_DEFEATS', '%d wins / %d defeats', NULL, NULL),
  ('UI', 'TEXT_NOT_INFLUENCE', 'no holder', NULL, NULL),
  ('UI', 'BWAR_PROGRESS', 'Opens', NULL, NULL),
  ('UI', 'BWAR_IN_PROGRESS', 'In progress: {0} min left', NULL, NULL),
  ('UI', 'TEXT_WINS', ' wins', NULL, NULL),
  ('UI', 'TEXT_DEFEATS', ' defeats', NULL, NULL),
  ('UI', 'TEXT_VICTORY', 'Victories', NULL, NULL),
  ('UI', 'BUTTON_BWAR_JOIN', 'Join', NULL, NULL),
  ('UI', 'BUTTON_BWAR_EXIT', 'Leave', NULL, NULL),
  ('UI', 'BWAR_EXIT', 'Withdraw your hero from the race war?', NULL, NULL),
  ('UI', 'BWAR_CLOSE', 'The race war is over.', NULL, NULL);

INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('ERROR', '-5015', 'Error', 'That is not running now.', NULL);
