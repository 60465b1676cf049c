-- The top level of every building but the palace (which follows the town level): the server's top is 4, and no
-- row follows it, so the upgrade screen of a building at the top draws no requirement. Each level-4 row
-- continues the steps from level 2 to level 3 (a rate below one whole stays below it); the rite takes its own
-- effect text, and the barracks and the stable open no new troop type.
INSERT INTO t_SDBuilding (raceid, id, mainlv, reqtype0, reqid0, reqvalue0, reqtype1, reqid1, reqvalue1, reqtype2,
                          reqid2, reqvalue2, reqtype3, reqid3, reqvalue3, reqtype4, reqid4, reqvalue4, efvalue1,
                          val2, val3, val4, val5, val6)
SELECT r3.raceid, r3.id, 4,
       r3.reqtype0, r3.reqid0, 2 * r3.reqvalue0 - r2.reqvalue0,
       r3.reqtype1, r3.reqid1, 2 * r3.reqvalue1 - r2.reqvalue1,
       r3.reqtype2, r3.reqid2, 2 * r3.reqvalue2 - r2.reqvalue2,
       r3.reqtype3, r3.reqid3, 2 * r3.reqvalue3 - r2.reqvalue3,
       r3.reqtype4, r3.reqid4, 2 * r3.reqvalue4 - r2.reqvalue4,
       CASE WHEN r3.efvalue1 < 1 AND 2 * r3.efvalue1 - r2.efvalue1 >= 1 THEN (r3.efvalue1 + 1) / 2
            ELSE ROUND(2 * r3.efvalue1 - r2.efvalue1, 4) END,
       CASE WHEN r3.id IN (51, 52, 53) THEN 94 WHEN r3.id IN (12, 13) THEN NULL ELSE r3.val2 END,
       COALESCE(2 * r3.val3 - r2.val3, r3.val3), COALESCE(2 * r3.val4 - r2.val4, r3.val4),
       COALESCE(2 * r3.val5 - r2.val5, r3.val5), COALESCE(2 * r3.val6 - r2.val6, r3.val6)
FROM t_SDBuilding r3
JOIN t_SDBuilding r2 ON r2.raceid = r3.raceid AND r2.id = r3.id AND r2.mainlv = 2
WHERE r3.mainlv = 3 AND r3.id <> 1;

-- Its cost, by the same steps (levels stored times 100).
INSERT INTO t_SDBuildingSub (id, lv, lumber, stone, iron, stamina)
SELECT s3.id, 400, 2 * s3.lumber - s2.lumber, 2 * s3.stone - s2.stone, 2 * s3.iron - s2.iron,
       2 * s3.stamina - s2.stamina
FROM t_SDBuildingSub s3
JOIN t_SDBuildingSub s2 ON s2.id = s3.id AND s2.lv = 200
WHERE s3.lv = 300 AND s3.id <> 1;
