#!/usr/bin/env python3
"""The player actions of tools/kill-test.sh --action: for each, the record it starts from, the
script that repeats it through the real screens, and the check that a stored record is one the
game can be in between actions (never halfway through one).

  kill-actions.py ACTION describe     the scene; "once" (a fresh record every round) or
                                      "repeat" (the rounds play on one record); the first seed
                                      to try; the scene the game starts again in after a kill
                                      when it is not the first
  kill-actions.py ACTION record       the starting record, as prefs.json holds it
  kill-actions.py ACTION script       the player's commands
  kill-actions.py ACTION check START REFERENCE ANSWERS STORED
      START: the prefs.json the rounds began from; REFERENCE and ANSWERS: the prefs.json and the
      answers of the whole script played without a kill; STORED: the prefs.json to judge. Prints
      what the record holds; exits 1 ("FAILED: ...") when it is no state between actions (or
      REFERENCE shows the action never done), and 3 when this seed cannot judge (no bonus drawn).
  kill-actions.py ACTION resume       the commands of the start after a kill, after its "state"
                                      and "save" (exits 4 when the action has none of its own)
  kill-actions.py ACTION resumed STORED ANSWERS
      STORED: the record a kill left (its JSON); ANSWERS: the answers of that start. Prints where
      the game went on; exits 1 ("FAILED: ...") when it did not go on from the record.
"""
import datetime
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def catalogue(name):
    with open(os.path.join(ROOT, "assets", "data", name), encoding="utf-8") as f:
        return json.load(f)


def evening():
    with open(os.path.join(ROOT, "tests", "e2e", "StallEvening.json"), encoding="utf-8") as f:
        return json.load(f)


def load(prefs_file):
    with open(prefs_file, encoding="utf-8") as f:
        return json.loads(json.load(f)["USER_DATA"])


def units(record, goods_id):
    return sum(lot["count"] for lot in record["goodsCountData"] if lot["goodsId"] == goods_id)


def servings(record, food_type):
    return sum(lot["count"] for lot in record["foodItemCounts"] if lot["foodType"] == food_type)


def operations(record, kind):
    return sum(log["_operationTime"] for log in record.get("operationLogs", [])
               if log["_operationType"] == kind)


class Unjudgeable(Exception):
    pass


def fail(why):
    print("FAILED: " + why)
    sys.exit(1)


# ---- checkout: wings and coal bought at the market, again and again ----
WINGS, COAL = 2, 4
WINGS_PER_CLICK, COAL_PER_CLICK = 5, 10


class Checkout:
    scene, rounds, first_seed = "Market", "repeat", 1

    @staticmethod
    def record():
        record = evening()
        record["money"] = 50_000_000
        return record

    @staticmethod
    def script():
        lines = ["frames 3", "text GoodsUI[0]/goodsName", "text GoodsUI[0]/currentPriceText",
                 "text GoodsUI[1]/goodsName", "text GoodsUI[1]/currentPriceText"]
        lines += ["click GoodsUI[0]", "click GoodsUI[1]", "click checkoutButton", "frames 1"] * 60
        return lines

    @staticmethod
    def check(start, reference, answers, stored):
        tags = [a.get("text", "") for a in answers[1:5]]
        if tags[0] != "鸡翅" or tags[2] != "木炭":
            fail("the first price tags are not wings and coal: %s" % tags)
        wings_price, coal_price = (int(re.search(r"\d+", t).group()) for t in (tags[1], tags[3]))
        paid = start["money"] - stored["money"]
        wings = units(stored, WINGS) - units(start, WINGS)
        coal = units(stored, COAL) - units(start, COAL)
        if wings * COAL_PER_CLICK != coal * WINGS_PER_CLICK:
            fail("%d wings but %d coal bought, never in one checkout" % (wings, coal))
        if paid != wings * wings_price + coal * coal_price:
            fail("%d wings and %d coal stored for %d yuan, not %d" %
                 (wings, coal, paid, wings * wings_price + coal * coal_price))
        if reference is stored and wings == 0:
            fail("nothing was ever bought")
        return "%d checkouts, %d yuan paid" % (wings // WINGS_PER_CLICK, paid)


# ---- dishes: many raw lots prepared in one press of the save button ----
RAW_LOTS = [(goods, day) for goods in (1, 2, 3, 6, 7, 8) for day in range(1, 9)]


class Dishes:
    scene, rounds, first_seed = "Home", "once", 1

    @staticmethod
    def record():
        record = evening()
        record["foodItemCounts"] = []
        record["goodsCountData"] += [
            {"goodsId": goods, "isFoodItem": True, "count": 2, "expirationDay": 30,
             "expirationMonth": 6, "expirationYear": 2026, "isExpirate": False,
             "payYearMothDay": 20260500 + day} for goods, day in RAW_LOTS]
        return record

    @staticmethod
    def script():
        return ["frames 2", "click accompanimentButton", "click saveButton", "wait 30"]

    @staticmethod
    def check(start, reference, answers, stored):
        goods = {g["goodsId"]: g for g in catalogue("goods.json")}
        raw_goods = {g for g, _ in RAW_LOTS}

        # Each food's servings, the raw units counted as the dishes they make.
        def as_servings(record):
            made = {goods[g]["foodType"]: servings(record, goods[g]["foodType"])
                    for g in raw_goods}
            for g in raw_goods:
                made[goods[g]["foodType"]] += units(record, g) * goods[g]["stockCount"]
            return made

        if as_servings(stored) != as_servings(start):
            fail("servings changed: %s, at the start %s" % (as_servings(stored),
                                                            as_servings(start)))
        raw = sum(units(stored, g) for g in raw_goods)
        made = sum(servings(stored, goods[g]["foodType"]) for g in raw_goods)
        if raw and made:
            fail("%d raw units left beside %d servings made" % (raw, made))
        if reference is stored and made == 0:
            fail("the dishes were never prepared")
        return "prepared" if made else "raw"


# ---- shop: relief, then the sticker and its bonus ----
STICKER, RELIEF = 5, 100


class Shop:
    # The first seed whose sticker draws a bonus with this script; later ones are tried when a
    # change of the game makes it draw none.
    scene, rounds, first_seed = "Home", "once", 16

    @staticmethod
    def record():
        record = evening()
        record["money"] = 200
        record["phoneProduct"] = [p["productId"] for p in catalogue("phone_products.json")
                                  if p["productId"] != STICKER]
        return record

    @staticmethod
    def script():
        # The waits play on without a save, as a player looking around would.
        return ["frames 2", "click phone", "click catPin", "click jiuJiButton", "wait 30",
                "click PhoneProduct/payBtn", "wait 60"]

    @staticmethod
    def check(start, reference, answers, stored):
        price = next(p["productPrice"] for p in catalogue("phone_products.json")
                     if p["productId"] == STICKER)
        bonus = reference["money"] - (start["money"] + RELIEF - price)
        if STICKER not in reference["phoneProduct"]:
            fail("the sticker was never bought")
        if bonus <= 0:
            raise Unjudgeable("this seed's sticker pays no bonus")
        money, owned = stored["money"], STICKER in stored["phoneProduct"]
        if owned and money != reference["money"]:
            fail("the sticker is owned with %d yuan, not %d (its bonus %d)" %
                 (money, reference["money"], bonus))
        if not owned and money not in (start["money"], start["money"] + RELIEF):
            fail("%d yuan without the sticker" % money)
        return "sticker and bonus" if owned else "relief" if money > start["money"] else "none"


# ---- tasks: every task that is ready handed in, one after another ----
class Tasks:
    scene, rounds, first_seed = "Home", "once", 1

    @staticmethod
    def record():
        record = evening()
        record["money"] = 1000
        record["taskIds"] = []
        record["operationLogs"] = [{"_operationType": kind, "_operationTime": 1000}
                                   for kind in range(1, 15)]
        return record

    @staticmethod
    def script():
        return ["frames 2", "click taskButton", "frames 2"] + ["click submitButton", "wait 5"] * 8

    @staticmethod
    def check(start, reference, answers, stored):
        rewards = {t["taskId"]: t["rewardMoney"] for t in catalogue("tasks.json")}
        handed = stored["taskIds"]
        if len(set(handed)) != len(handed) or not set(handed) <= set(rewards):
            fail("tasks handed in: %s" % handed)
        owed = start["money"] + sum(rewards[t] for t in handed)
        if stored["money"] != owed:
            fail("%d tasks handed in, %d yuan stored instead of %d" % (len(handed),
                                                                     stored["money"], owed))
        if reference is stored and not handed:
            fail("no task was handed in")
        return "%d tasks handed in" % len(handed)


# ---- rest: one day after another ----
GOTO_REST = 3


class Rest:
    scene, rounds, first_seed = "Home", "repeat", 1

    @staticmethod
    def record():
        record = evening()
        record["money"] = 10_000_000
        record["foodItemCounts"] = []
        record["isGo"] = True
        return record

    @staticmethod
    def script():
        return ["frames 2"] + ["click restButton", "click endToday", "wait 6"] * 20

    @staticmethod
    def check(start, reference, answers, stored):
        days = stored["businessDay"] - start["businessDay"]
        ref_days = reference["businessDay"] - start["businessDay"]
        if ref_days <= 0:
            fail("the day never ended")
        cost = (start["money"] - reference["money"]) // ref_days
        clock, begun = stored["gameTimeData"], start["gameTimeData"]
        date = datetime.date(clock["year"], clock["month"], clock["day"])
        first = datetime.date(begun["year"], begun["month"], begun["day"])
        if (date - first).days != days:
            fail("business day +%d on %s, %d days after the start" %
                 (days, date, (date - first).days))
        if stored["money"] != start["money"] - cost * days:
            fail("%d days' costs of %d, but %d yuan stored" % (days, cost, stored["money"]))
        if operations(stored, GOTO_REST) - operations(start, GOTO_REST) != days:
            fail("%d rests logged over %d days" %
                 (operations(stored, GOTO_REST) - operations(start, GOTO_REST), days))
        rise = stored["maxPowerPerDay"] - start["maxPowerPerDay"]
        if rise not in ((1, 2) if days else (0,)):
            fail("the maximum stamina rose by %d over %d days" % (rise, days))
        if days and (stored["isGo"] or stored["currentPower"] != stored["maxPowerPerDay"]):
            fail("a new morning without its refill or still marked as gone")
        return "%d days rested" % days


# ---- evening: the stall's evening, taken up again from the main menu after each kill ----
def all_servings(record):
    return sum(lot["count"] for lot in record["foodItemCounts"])


def evening_servings(record):
    """Servings the evening took from stock: on the grill and in the orders served."""
    evening = record.get("evening") or {}
    served = sum(o["foodCount"] for o in evening.get("finishedOrders", []) if o["outcome"] >= 0)
    return len(evening.get("grill", [])) + served


def evening_paid(record):
    return sum(o["paid"] for o in (record.get("evening") or {}).get("finishedOrders", []))


def evening_seconds(record):
    """The evening's time of day in seconds, counted on past midnight."""
    evening = record["evening"]
    hours = evening["hour"] + (24 if evening["hour"] < 12 else 0)
    return (hours * 60 + evening["minute"]) * 60 + evening["second"]


START_GAME = 14  # the count that shows 继续游戏


class Evening:
    scene, rounds, first_seed, restart_scene = "WorkPlace", "once", 1, "StartGame"

    @staticmethod
    def record():
        record = evening()
        record["operationLogs"] = [{"_operationType": START_GAME, "_operationTime": 1}]
        return record

    @staticmethod
    def script():
        lines = []
        for _ in range(12):
            lines += ["click AddCoalButton", "click AddCoalButton", "click OrderItemUI",
                      "click RightBottomMeat", "click CuminJar", "wait 2", "click GrillFoodView",
                      "wait 2", "click CookedMeat", "wait 1"]
        return lines

    @staticmethod
    def check(start, reference, answers, stored):
        if "evening" not in stored:
            fail("the stored record holds no evening")
        if stored["money"] - start["money"] != evening_paid(stored) - evening_paid(start):
            fail("%d yuan more than at the start, but the orders paid %d" %
                 (stored["money"] - start["money"], evening_paid(stored) - evening_paid(start)))
        taken = all_servings(start) - all_servings(stored)
        if taken != evening_servings(stored) - evening_servings(start):
            fail("%d servings left the stock, but %d lie on the grill or were served" %
                 (taken, evening_servings(stored) - evening_servings(start)))
        coal = units(stored, COAL) + stored["evening"]["coalCount"]
        if coal > units(start, COAL) + start["evening"]["coalCount"]:
            fail("%d coal in stock and on the grill, more than at the start" % coal)
        if evening_seconds(stored) < evening_seconds(start):
            fail("the evening's clock went back")
        if reference is stored and not stored["evening"]["finishedOrders"]:
            fail("no order was ever finished")
        return "%d orders finished, %d skewers on the grill" % (
            len(stored["evening"]["finishedOrders"]), len(stored["evening"]["grill"]))

    @staticmethod
    def resume():
        return ["wait 1", "click continueGame", "frames 30", "scene", "clock", "count GrillFoodView",
                "state"]

    @staticmethod
    def resumed(stored, answers):
        by = {a["cmd"]: a for a in answers}
        if by["scene"]["scene"] != "WorkPlace":
            fail("继续游戏 went to %s, not the stall" % by["scene"]["scene"])
        clock = stored["gameTimeData"]
        if by["clock"]["date"] != "%04d-%02d-%02d" % (clock["year"], clock["month"], clock["day"]):
            fail("the stall opened on %s" % by["clock"]["date"])
        h, m, sec = (int(x) for x in by["clock"]["time"].split(":"))
        now = ((h + (24 if h < 12 else 0)) * 60 + m) * 60 + sec
        if now < evening_seconds(stored):
            fail("the stall opened at %s, before the last save" % by["clock"]["time"])
        if by["count"]["count"] != len(stored["evening"]["grill"]):
            fail("%s skewers on the grill, %d saved" % (by["count"]["count"],
                                                        len(stored["evening"]["grill"])))
        live = answers[-1]["record"]
        if live["money"] != stored["money"] or all_servings(live) != all_servings(stored):
            fail("money %d and %d servings at the stall, %d and %d saved" %
                 (live["money"], all_servings(live), stored["money"], all_servings(stored)))
        return "went on at the stall at %s" % by["clock"]["time"]


ACTIONS = {"checkout": Checkout, "dishes": Dishes, "shop": Shop, "tasks": Tasks, "rest": Rest,
           "evening": Evening}


def main(argv):
    if len(argv) < 3 or argv[1] not in ACTIONS:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    action, command = ACTIONS[argv[1]], argv[2]
    if command == "describe":
        print(action.scene, action.rounds, action.first_seed,
              getattr(action, "restart_scene", action.scene))
    elif command == "record":
        print(json.dumps({"USER_DATA": json.dumps(action.record(), ensure_ascii=False)},
                         ensure_ascii=False))
    elif command == "script":
        print("\n".join(action.script()))
    elif command == "resume":
        if not hasattr(action, "resume"):
            return 4
        print("\n".join(action.resume()))
    elif command == "resumed" and len(argv) == 5:
        with open(argv[3], encoding="utf-8") as f:
            stored = json.load(f)
        with open(argv[4], encoding="utf-8") as f:
            answers = [json.loads(line) for line in f if line.strip()]
        print(action.resumed(stored, answers))
    elif command == "check" and len(argv) == 7:
        start, reference = load(argv[3]), load(argv[4])
        with open(argv[5], encoding="utf-8") as f:
            answers = [json.loads(line) for line in f if line.strip()]
        stored = reference if argv[6] == argv[4] else load(argv[6])
        try:
            print(action.check(start, reference, answers, stored))
        except Unjudgeable as why:
            print("cannot judge: %s" % why)
            return 3
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
