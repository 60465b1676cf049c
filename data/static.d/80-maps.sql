-- Rows for the region and world maps, the enemy card, the expansion chain, the owned-region information and
-- the town buffs: their texts, the grades of the NPC icons, the places of the feature icons on the world map
-- and a longer expansion chain.

INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('UI', 'WORLD_ALERT_EXPANSION', 'Expand into this region? Your town level cap becomes {0}.', NULL, NULL),
  ('UI', 'TEXT_EXPANSION', 'expansion', NULL, NULL),
  ('UI', 'EXPANSION_SUCCESS_DESC', ' is yours now. Its features serve your town from today.', NULL, NULL),
  ('UI', 'TEXT_GAIN_ITEM', 'Reward', NULL, NULL),
  ('UI', 'TEXT_NOT_EXIST', 'None', NULL, NULL),
  ('UI', 'BUTTON_BATTLE', 'Battle', NULL, NULL),
  ('UI', 'TEXT_RACE_CRUSADE', 'Europe', NULL, NULL),
  ('UI', 'ENEMY_INFLUENCE', '''s stronghold', NULL, NULL),
  ('UI', 'TEXT_REGION_INFO', 'Region', NULL, NULL),
  ('UI', 'TEXT_HERO_RECOMMEND_LEVEL', 'Hero levels', NULL, NULL),
  ('UI', 'FEUDATORY_HOMEBASE', 'Your home region', NULL, NULL),
  ('UI', 'FEUDATORY_NOT_HERO', 'No hero dispatched', NULL, NULL),
  ('UI', 'FEUDATORY_LUMBER_INCREASE', 'Lumber per hour ', NULL, NULL),
  ('UI', 'FEUDATORY_STONE_INCREASE', '\nStone per hour ', NULL, NULL),
  ('UI', 'FEUDATORY_IRON_INCREASE', '\nIron per hour ', NULL, NULL),
  ('UI', 'TEXT_DISPATCH_INFO', 'Dispatched hero', NULL, NULL),
  ('UI', 'TEXT_DISPATCH_REMAIN_TIME', 'Time left', NULL, NULL),
  ('UI', 'BUTTON_REGION_MOVE', 'Go there', NULL, NULL),
  ('UI', 'BUTTON_REGION_FEATURE', 'Regions', NULL, NULL),
  ('UI', 'BUTTON_TOWN_BUFF', 'Town effects', NULL, NULL),
  ('UI', 'TEXT_REMAIN_TIME', 'Time left', NULL, NULL),
  ('BUTTON', 'DISPATCH', 'Dispatch', NULL, NULL),
  ('DESC', 'EXP_OBJ', 'Goal', 'Beat {0} to make the region yours.', NULL),
  ('EXPASION_HELP', 'EU_00', '1', 'The last stand of the region waits. Beat its lord and the region is yours.', NULL),
  ('EXPASION_HELP', 'EU_01', '2', 'A second region calls. Its lord has heard of your first conquest.', NULL),
  ('EXPASION_HELP', 'EU_02', '3', 'Your name runs ahead of your army. The lord of this region will not yield.', NULL),
  ('EXPASION_HELP', 'ARAB_00', '1', 'The last stand of the region waits. Beat its lord and the region is yours.', NULL),
  ('EXPASION_HELP', 'ARAB_01', '2', 'A second region calls. Its lord has heard of your first conquest.', NULL),
  ('EXPASION_HELP', 'ARAB_02', '3', 'Your name runs ahead of your army. The lord of this region will not yield.', NULL),
  ('EXPASION_HELP', 'CHINA_00', '1', 'The last stand of the region waits. Beat its lord and the region is yours.', NULL),
  ('EXPASION_HELP', 'CHINA_01', '2', 'A second region calls. Its lord has heard of your first conquest.', NULL),
  ('EXPASION_HELP', 'CHINA_02', '3', 'Your name runs ahead of your army. The lord of this region will not yield.', NULL);

-- The grade of an NPC's icon on the region map (region_npc_lv + rating); 0 draws no icon.
ALTER TABLE t_SDNpc ADD COLUMN rating INTEGER NOT NULL DEFAULT 1;
UPDATE t_SDNpc SET rating = 1 WHERE id IN (1, 2);
UPDATE t_SDNpc SET rating = 2 WHERE id IN (3, 4);
UPDATE t_SDNpc SET rating = 3 WHERE id = 5;
UPDATE t_SDNpc SET rating = 0 WHERE id = 6;

-- The enemies the tutorial points at on the region maps of the three races.
INSERT INTO t_SDNpc (id, classid, lv, faceid, stat0, stat1, leadership, milformed, rating) VALUES
  (103, 1, 1, 501, 3, 3, 30, '1|0|0|0|0|0|0|0|0', 1),
  (203, 1, 1, 501, 3, 3, 30, '1|0|0|0|0|0|0|0|0', 1),
  (303, 1, 1, 501, 3, 3, 30, '1|0|0|0|0|0|0|0|0', 1);
INSERT OR REPLACE INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('NPC', '103', 'Deserter', 'A deserter who robs the travellers.', 'Defeat the deserter.'),
  ('NPC', '203', 'Raider', 'A raider who robs the caravans.', 'Defeat the raider.'),
  ('NPC', '303', 'Brigand', 'A brigand who robs the farmers.', 'Defeat the brigand.');

-- Each region's feature icon beside its area on the world map (top-left corner of the 58 x 58 icon).
UPDATE t_SDWorld SET featurex = 226, featurey = 235 WHERE regionid = 0;
UPDATE t_SDWorld SET featurex = 327, featurey = 167 WHERE regionid = 1;
UPDATE t_SDWorld SET featurex = 396, featurey = 178 WHERE regionid = 2;
UPDATE t_SDWorld SET featurex = 308, featurey = 271 WHERE regionid = 3;
UPDATE t_SDWorld SET featurex = 272, featurey = 363 WHERE regionid = 4;
UPDATE t_SDWorld SET featurex = 337, featurey = 350 WHERE regionid = 5;
UPDATE t_SDWorld SET featurex = 378, featurey = 299 WHERE regionid = 6;
UPDATE t_SDWorld SET featurex = 417, featurey = 475 WHERE regionid = 7;
UPDATE t_SDWorld SET featurex = 431, featurey = 357 WHERE regionid = 8;
UPDATE t_SDWorld SET featurex = 475, featurey = 316 WHERE regionid = 9;
UPDATE t_SDWorld SET featurex = 496, featurey = 192 WHERE regionid = 10;
UPDATE t_SDWorld SET featurex = 540, featurey = 307 WHERE regionid = 11;
UPDATE t_SDWorld SET featurex = 571, featurey = 199 WHERE regionid = 12;
UPDATE t_SDWorld SET featurex = 612, featurey = 127 WHERE regionid = 13;
UPDATE t_SDWorld SET featurex = 685, featurey = 122 WHERE regionid = 14;
UPDATE t_SDWorld SET featurex = 671, featurey = 211 WHERE regionid = 15;
UPDATE t_SDWorld SET featurex = 763, featurey = 97 WHERE regionid = 16;

-- Palestine's first expansion goes on for two more stages, the fourth without a reward for race 1.
INSERT INTO t_SDExpansionNpc (regionid, dif, pointid, npcid2) VALUES
  (4, 0, 4, 5),
  (4, 0, 5, 6);
INSERT INTO t_SDExpansion (dif, pointid, rew0, rew1, rew2) VALUES
  (0, 4, 2001, 0, 3002),
  (0, 5, 3001, 3001, 3001);
