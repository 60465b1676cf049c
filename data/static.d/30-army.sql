-- Heroes, items, research, training and battles: the error texts of their commands, the training with id 0,
-- and the battle skills with numeric animation kinds (ani 0 to 3 picks the skill's hit effect; 2 and 3 heal).

INSERT INTO t_SDText (type, id, name, desc1, desc2) VALUES
  ('ERROR', '-5001', 'Error', 'Not enough resources.', NULL),
  ('ERROR', '-5002', 'Error', 'That is already at its highest level.', NULL),
  ('ERROR', '-5003', 'Error', 'There is no such hero.', NULL),
  ('ERROR', '-5004', 'Error', 'That inventory slot holds no such item.', NULL),
  ('ERROR', '-5005', 'Error', 'That hero is busy elsewhere.', NULL),
  ('ERROR', '-5006', 'Error', 'You cannot lead more heroes.', NULL),
  ('ERROR', '-5007', 'Error', 'You cannot dismiss this hero.', NULL),
  ('ERROR', '-5008', 'Error', 'You are not taking part in that.', NULL),
  ('ERROR', '-5009', 'Error', 'You are already taking part in that.', NULL),
  ('ERROR', '-5010', 'Error', 'That region is not yours.', NULL),
  ('ERROR', '-5011', 'Error', 'No war orders left.', NULL),
  ('ERROR', '-5012', 'Error', 'The hero has no troops.', NULL),
  ('ERROR', '-5013', 'Error', 'That is not open to you yet.', NULL),
  ('ERROR', '-5014', 'Error', 'Not enough items.', NULL),
  ('TRAIN', '0', 'Shield Drill', 'Shield Drill.', 'Shield Drill: +{0}%'),
  ('HEROSKILL', '0', 'No skill', 'This hero has not learnt a skill yet.', NULL),
  ('HEROSKILL', '101', 'Strike', 'Strike.', 'A strike that reaches two units.'),
  ('HEROSKILL', '102', 'Counter', 'Counter.', 'Strikes back when hit.'),
  ('HEROSKILL', '9500', 'First Aid', 'First Aid.', 'Heals a wounded unit.');

INSERT INTO t_SDTraining (id, lv, reqtype0, reqid0, reqvalue0, reqtype1, reqid1, reqvalue1, efvalue1) VALUES
  (0, 1, 0, 14, 1, 3, 0, 2, 0.05),
  (0, 2, 0, 14, 2, 3, 0, 4, 0.1),
  (0, 3, 0, 14, 3, 3, 0, 6, 0.15);

DROP TABLE t_SDBattleSkill;
CREATE TABLE t_SDBattleSkill (
  id INTEGER PRIMARY KEY,
  ani INTEGER
);
INSERT INTO t_SDBattleSkill (id, ani) VALUES
  (101, 0),
  (102, 1),
  (9500, 2);

DROP TABLE t_SDHeroBattleSkill;
CREATE TABLE t_SDHeroBattleSkill (
  id INTEGER PRIMARY KEY,
  ani INTEGER,
  reqcnt INTEGER,
  sustainturns INTEGER,
  special INTEGER
);
INSERT INTO t_SDHeroBattleSkill (id, ani, reqcnt, sustainturns, special) VALUES
  (1, 0, 3, 1, 0),
  (2, 1, 3, 2, 2),
  (3, 3, 3, 3, 1);
