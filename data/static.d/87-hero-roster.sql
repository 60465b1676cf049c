-- Texts of the hero roster: its action buttons and details, the default hero, the troop warning before a
-- battle and the arena and race-war registrations.
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'TEXT_PARTICIPATION', 'Battle', NULL, NULL),
  ('UI', 'TEXT_JOINING', 'Join', NULL, NULL),
  ('UI', 'TEXT_RECRUITING', 'Recruit', NULL, NULL),
  ('UI', 'TEXT_NOT_HERO', 'No hero', NULL, NULL),
  ('UI', 'TEXT_MILITARY_COMMAND', 'War orders', NULL, NULL),
  ('UI', 'TEXT_DEFNOMINATE', 'Default hero', 'This hero now defends your town.', NULL),
  ('UI', 'TEXT_DEFNOMINATED', 'Default hero', 'The hero who defends your town cannot be dismissed.', NULL),
  ('UI', 'TEXT_DISMISS_IMPOSSIBLE', 'Take off the hero''s equipment before dismissing the hero.', NULL, NULL),
  ('UI', 'HEROS_LIST_ENTER_WARNING', 'Your troops cannot fill this formation. Go to battle anyway?', NULL, NULL),
  ('UI', 'HEROS_LIST_ARENA_JOIN_DESC', 'Joining the arena costs {0} gold. Join?', NULL, NULL),
  ('UI', 'HEROS_LIST_ARENA_NOT_COIN', 'You do not have enough gold to join the arena.', NULL, NULL),
  ('UI', 'HEROS_LIST_BWAR_JOIN_DESC', 'Joining the race war costs {0} gold. Join?', NULL, NULL),
  ('UI', 'HEROS_LIST_BWAR_NOT_COIN', 'You do not have enough gold to join the race war.', NULL, NULL),
  ('UI', 'TEXT_JOIN', 'Join', NULL, NULL);
