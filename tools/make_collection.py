#!/usr/bin/env python3
"""Makes data/quirbl.dat, Quirbel's joke collection, from the list of jokes below.

Each joke becomes one line: a double quote, the joke's stored text, a double quote,
then CR LF. In the stored text every double quote of the joke is written as byte 127,
and the text is encoded as Windows-1252. Run from anywhere:

    python3 tools/make_collection.py

The script checks the result and prints a short summary of the collection.
"""

import os
import sys

STORED_QUOTE = "\x7f"
ENCODING = "cp1252"
MAX_LENGTH = 600

# Censorship categories and their keywords, matched as case-insensitive substrings.
CATEGORIES = {
    "Blonde": ["BLONDE"],
    "Criminal": ["CRIMINAL", "THIEF"],
    "Doctor": ["DOCTOR", "PHYSICIAN"],
    "Engineer": ["ENGINEER"],
    "Farmer": ["FARMER"],
    "Female": ["SHE", "HER", "WOMAN", "WOMEN", "FEMALE", "WHORE", "PROSTITUT", "WIFE",
               "GIRL", "DAUGHTER"],
    "Heterosexual": ["SEX", "WHORE", "MAKE LOVE", "PROSTITUT", "SCREWING HER", "PREGNANT",
                     "WIFE"],
    "Homosexual": ["GAY", "FAIRY", "FRUIT"],
    "Lawyer": ["LAWYER", "ATTORNEY"],
    "Male": ["MALE", "MAN", "MEN", "HIS", "SON", "BOY"],
    "Religion": ["POPE", "PRIEST", "MINISTER", "SAINT", "ANGEL", "NUN", "RABI", "HEAVEN",
                 "HELL"],
}

# The jokes, as shown to the reader (with ordinary double quotes).
JOKES = [
    "My houseplant heard me say it was thriving and promptly grew two new leaves out of "
    "pure spite.",
    '"Doctor, I think I am turning into a spreadsheet." "Sit down, and try to be a little '
    'less formulaic."',
    "My son asked why the sky is blue. I told him the clouds keep taking all the other "
    "colours, and he has not trusted a cloud since.",
    "The office printer jammed again, so IT sent a technician. It still jams, but now it "
    "apologizes first.",
    "A farmer bought a drone to count her sheep. Now the drone falls asleep before she does.",
    'My GPS says "recalculating" in a tone that suggests it is judging my life choices, '
    "not my driving.",
    "A thief broke into our office at night, took one look at the state of the kitchen, and "
    "left a donation for a new kettle.",
    "My wife labelled every shelf in the fridge. I can now find the cheese in seconds, but I "
    "have to fill in a form to take it out.",
    "Our software engineer names every variable after a cheese. The code is hard to read, "
    "but at least it is mature.",
    "I asked the coffee machine for a latte. It gave me hot water and a look of quiet regret.",
    'The lawyer\'s parrot repeats everything it hears, but always adds "allegedly" at the end.',
    "The tooth fairy left my nephew a note under his pillow: \"Sorry, I have no coins. Do "
    'you take contactless?"',
    "Our office plant got promoted. It does nothing all day, but it does it with excellent "
    "posture.",
    "A blonde, a redhead and a brunette entered the pub quiz. The blonde won, because she "
    "was the only one who had read the rules.",
    'I renamed the office Wi-Fi "Free Cake In Room 4". Room 4 has not had a quiet day since.',
    "My grandmother believes heaven is a library where overdue fines are forgiven. She has "
    "been testing the theory for sixty years.",
    "My diet plan is simple: if I cannot see the biscuit tin, it cannot see me.",
    "My brother is so competitive that when he lost a game of chess to his eight-year-old "
    "son, he demanded a recount.",
    "My physician told me to avoid stress, so I have stopped opening her invoices.",
    "The elevator and I have an understanding. I press the button, and it thinks about it.",
    "A man at the airport was asked whether he had packed his bag himself. \"No,\" he said, "
    '"my wife did, and I have no idea what is in it." Security has never moved faster.',
    "My toaster has two settings: pale and charcoal. It does not believe in compromise.",
    "An engineer fixed the wobbly table in the canteen with a folded napkin, then spent the "
    "rest of lunch writing a report on napkin load tolerances.",
    "Our smoke alarm goes off only when I make toast. It has never once complained about my "
    "soup, which I find suspicious.",
    "My attorney reads the small print on everything, including cereal boxes. Last week she "
    "found a loophole in my breakfast.",
    "My daughter charged me ten pence to read her school report. I paid, and now I would "
    "like a refund.",
    'My cat sits on my keyboard every morning to proofread my emails. It types "jjjjjjjjjj", '
    "which is honestly a fair summary of Monday.",
    "I brought a fruit bowl to the office to encourage healthy eating. Within a week it held "
    "three bananas, a stapler and somebody's car keys.",
    "My to-do list is now long enough to count as a novel. Critics call it gripping but "
    "repetitive.",
    "The criminal was caught within an hour, because he posted a photo of the stolen "
    'painting online with the caption "Look what I found!"',
    "A priest bought a second-hand car and found the radio stuck on a heavy metal station. "
    "He kept it that way, because his Sunday congregation had never been so awake.",
    "Our microwave beeps four times when it is done, then once more a minute later, just in "
    "case I forgot that it still cares.",
    "The new intern, a cheerful blonde from Leeds, fixed the server on her first day and "
    "asked, very politely, why nobody had tried unplugging it.",
    "Every time I tidy my desk I lose something important, so I now keep it messy for "
    "security purposes.",
    "An old farmer was asked whether it would rain tomorrow. He looked at the sky, looked at "
    'his dog, and said, "Ask the dog. He has been right more often than the radio."',
    "After twenty years of marriage, my wife and I have perfect communication. She sighs, I "
    "apologise, and we both know exactly what it was about.",
    "I joined a gym in January. By March, my membership card was in better shape than I was.",
    "The engineer was asked to make the weekly meeting shorter. She removed all the chairs. "
    "It worked, and it is now company policy.",
    "My smartwatch congratulated me on ten thousand steps. It does not know that nine "
    "thousand of them were trips to the fridge.",
    '"Doctor, I keep forgetting words." "How long has this been going on?" "Ever since '
    'the... you know. The round thing on the wall. With hands."',
    'Our team tried a "no meetings Wednesday". We scheduled a meeting to discuss how it was '
    "going.",
    "A thief stole my phone and returned it the next day with a note: \"Your alarm goes off "
    'at five every morning. Please get help."',
    "The tooth fairy in our house has had to raise her rates. Apparently molars now cost "
    "extra, and there is a surcharge for weekends.",
    "I keep a spare umbrella at work. It has never rained on a day I brought it, so "
    "technically it controls the sky.",
    "A nun asked a lost tourist if he needed directions. \"I am looking for the cathedral,\" "
    'he said. She smiled and said, "Follow the bells. If you lose the bells, follow the '
    'pigeons."',
    "The vending machine ate my coins and gave me nothing in return. I admire a business "
    "model that bold.",
    "My wife and I agreed to split the housework fifty-fifty. She does the half that needs "
    "doing, and I do the half that involves talking about it.",
    "The Saint Bernard next door was trained as a rescue dog, but the only thing he has ever "
    "rescued is a pizza left on a garden wall.",
    "My alarm clock and I are in a long-term relationship. Every morning I push it away, and "
    "every morning it comes back nine minutes later.",
    "A lawyer's wedding vows ran to eleven pages, with appendices, and the bride insisted on "
    "a cooling-off period.",
    "My spellchecker has given up on me. It now just underlines everything and sighs.",
    "When my sister was pregnant with twins, she could hear the biscuit tin being opened "
    "from two floors away.",
    "A pigeon at the station stared at me as if I owed it money. To be fair, I did eat a "
    "croissant right in front of it.",
    "A farmer plays classical music to his cows. The milk is no different, but the cows have "
    "started to look down on the goats.",
    "I bought a standing desk. Now I sit at it, but with a lot more guilt.",
    'Our fridge at work has a sign saying "Label your food". Someone labelled a yogurt '
    '"Gary", and nobody has dared to eat Gary.',
    "My grandfather says he has the memory of an elephant. We checked, and the elephant is "
    "very offended.",
    "My video call froze with my mouth open and my eyes half shut, and that is now the "
    "picture everyone uses for my birthday card.",
    'I asked a parrot for stock tips. It said "Bye, bye", and so did my savings.',
    "Our wall clock runs five minutes fast. Nobody fixes it, because it is the only thing in "
    "the building that is ahead of schedule.",
    "Ask an engineer to hang a picture and you will get a spirit level, a laser, two wall "
    "plugs and a picture hung exactly one millimetre too high, on purpose, to see if you "
    "notice.",
    "The new boy at school told everyone he was the best footballer in the county. He was "
    "right. There are only two of them, and the other one is his sister.",
    "My neighbour's dog barks at every delivery van, every cyclist and every falling leaf, "
    "but never at the burglar alarm, which it apparently admires.",
    "A criminal mastermind planned the perfect bank robbery for two years, then turned up on "
    "a bank holiday.",
    "I finally cleaned out my inbox. It took two days, and I now have forty new emails about "
    "cleaning out my inbox.",
    "My husband organises his socks by colour, weekday and mood. I organise mine by whether "
    "I can find them.",
    "My sourdough starter has a name, a feeding schedule and a better social life than I do.",
    "My dog is a blonde retriever who believes every visitor has come to see her personally. "
    "To be fair, most of them have.",
    "I tried meditation, but my brain kept reminding me of an email I sent in 2014.",
    "A sailor from Sussex navigates by sextant, stars and a flask of strong tea, in that "
    "order of importance.",
    "Our office goldfish is called Deadline, because nobody notices it until it is right in "
    "front of them.",
    "The prime minister promised to cut red tape, so a committee of forty people was "
    "appointed to measure it.",
    'I bought a plant that "thrives on neglect". It is the first living thing in my flat to '
    "appreciate my real talents.",
    'My doctor asked how often I exercise. I said, "Does running late count?" She wrote '
    "something down and sighed.",
    "My umbrella and I have a deal: it stays at home on rainy days, and I carry it proudly "
    "through every dry spell.",
    "A fairy godmother offered me three wishes. I asked for a quiet open-plan office, and "
    "she asked if I had anything more realistic.",
    "I left a note on the office fridge asking who took my lunch. By the afternoon it had "
    "three replies, a poll and a proposed solution.",
    "The IT desk asked if I had tried turning it off and on again. I said yes, twice, and "
    "then I tried it on the computer as well.",
    'My mother texts with full punctuation, so every "Ok." reads like a legal notice.',
    "Our office chairs squeak in different keys, so every Monday meeting sounds like a "
    "small, unhappy orchestra.",
    "My aunt knits jumpers for the whole family every winter. This year the dog got one too, "
    "and he is the only one who wears it without complaining.",
    'The lawyer was asked if he wanted dessert. "I reserve the right to decide," he said, '
    '"after I have seen the evidence."',
    'A tortoise was asked the secret of a long life. "Never rush," it said. "Also, try to '
    'be a tortoise."',
    "My father has one joke and tells it at every wedding. Nobody laughs at the joke any "
    "more, but everyone laughs the moment he starts it.",
    "The moon tried a diet. It lost weight for two weeks, then put it all back on, and it "
    "has been doing the same thing for four billion years.",
    "Grandma asked me to set up her new phone. Two hours later she was showing me features "
    "I did not know it had.",
    "A physician opened a clinic next to a bakery. Within a year both were doing very good "
    "business, and neither would say why.",
    "My kettle has a light that turns blue when it boils, so now I boil water just to feel "
    "like I am at a nightclub.",
    "A boy asked his teacher why we need maths. She said, \"So that one day you can split a "
    'restaurant bill without starting a family feud."',
    "A mathematician at a party was asked to dance. He calculated the probability of social "
    "disaster, rounded it up, and stayed by the crisps.",
    "My friend's wife is pregnant with twins, and he has already bought two of everything, "
    "including, for some reason, two lawnmowers.",
    "An octopus applied for a job as a juggler and was turned down for being overqualified.",
    "The man next to me on the train spent an hour explaining how he never wastes time. I "
    "missed my stop.",
    "A thief broke into the town library, stole nothing, and returned eleven overdue books. "
    "The librarian has asked him to come back more often.",
    "My colleague says she works best under pressure, which is why she waits until the last "
    "possible minute to apply any.",
    "A penguin turned up to a job interview in a tuxedo. The panel said he was overdressed. "
    "He said it was the only thing he owned.",
    'Our team leader ends every meeting with "Any questions?" and then looks so hopeful that '
    "nobody dares to ask one.",
    "My nephew wants to be an astronaut, a dinosaur and a pizza delivery driver. I told him "
    "he could be anything he liked, and he chose the dinosaur.",
    "Uncle Ron says he once caught a fish so big that the photo had to be taken from a "
    "helicopter. The fish tells a different story.",
    "The new manager introduced a suggestion box. The first suggestion was to remove the "
    "suggestion box.",
    "My boss asked for the report yesterday. I told him I had built a time machine, but it "
    "was still in testing.",
    "Our HR team sent out a survey asking whether we feel we receive too many surveys.",
    "The engineer and the architect argued for three hours about the best way to boil an "
    "egg. By the end they had designed a new kettle and forgotten about breakfast.",
    "My wife put trackers on my keys, my wallet and my phone. She still cannot find her "
    "glasses, which are on her head.",
    "An old farmer's tractor broke down in the middle of a narrow lane one Saturday morning, "
    "and by the time the mechanic arrived there was a queue of forty cars behind it, so the "
    "farmer's wife set up a folding table, a kettle and a hand-painted sign saying "
    '"Caf\u00e9", and by the afternoon they had made more money from tea and scones than the '
    "farm makes in a good month, which is why that tractor now breaks down every Saturday at "
    "exactly ten o'clock.",
    "A lawyer walked into a bakery and asked for a loaf of bread. The baker asked whether he "
    "would like it sliced. The lawyer paused, took out a notebook, and asked whether slicing "
    "would void the warranty, whether the crust counted as part of the loaf, and whether "
    "the bakery accepted liability for crumbs. The baker handed him an unsliced loaf, a "
    'bread knife and a napkin, and said, "Sir, I think you had better represent yourself."',
    "The new engineer was asked how long the project would take, and after three days of "
    "careful analysis, four spreadsheets, two whiteboards full of arrows and a long "
    "heart-to-heart with the coffee machine, she announced that it would take exactly as "
    "long as it takes, plus two weeks for the meeting at which everyone agrees that it took "
    "longer than expected.",
    "My washing machine has a program for cotton, one for wool, one for delicates, one for "
    "sports kit, one for duvets, one that runs for only fifteen minutes and one labelled "
    'simply "Eco", which takes four hours and fourteen minutes, uses about a cupful of water '
    "and leaves everything exactly as dirty as it was, but in a very planet-friendly way.",
    "Someone in accounts sent an email to the entire company asking who had left a blue "
    "umbrella in the lobby, and within ten minutes four hundred people had replied to "
    "everyone asking to be removed from the list, three people had replied to everyone "
    "asking everyone to stop replying to everyone, one colleague had replied with a photo of "
    "their own umbrella, and the IT team had replied to everyone to announce that the mail "
    "server was on fire, which is how we all learned that the umbrella belonged to IT.",
    "On his first day at the new parish, the young priest found that the church bell rang "
    "every hour, day and night, and that nobody in the village knew how to stop it. He asked "
    "the mayor, the schoolteacher and the oldest woman in the village, and they all just "
    "shrugged. Finally he climbed the tower himself and found an old alarm clock wired to "
    'the bell, with a note from his predecessor that read: "If you are reading this, you '
    'now know why I retired."',
    "My wife and I went on a road trip with a brand new satnav. For the first hour the "
    "satnav and my wife agreed on everything. By the second hour they disagreed about a "
    'roundabout. By the third hour the satnav said "Turn left" and my wife said "Do not '
    'listen to her", and I realised I was no longer driving a car but chairing a debate. We '
    "arrived two hours late, and both of them said it was my fault.",
    "A criminal spent two years planning to rob the same jewellery shop. He studied the "
    "alarms, the guards, the lock on the back door and the exact minute the owner left for "
    "lunch. On the big day he arrived in a false beard, dark glasses and gloves, crept round "
    'to the back door, and found a notice taped to it: "Closed for stocktaking. Everything '
    'is at the bank. Please try again in March."',
    'A man told his doctor, "Every morning I wake up tired, every afternoon I can barely '
    'keep my eyes open, and every night I am wide awake until two." The doctor asked what he '
    'did in the evenings. "Well," he said, "I watch one episode of a series, then another, '
    'then I check my phone, then one more episode, just to see how it ends." The doctor '
    "nodded, wrote something on a prescription pad and handed it over. It said: \"Watch a "
    'documentary about paint drying. Two episodes, no more."',
    "A doctor, a lawyer and an engineer shared a taxi to the airport. The doctor diagnosed "
    "the rattle in the engine, the lawyer negotiated the fare, and the engineer spent the "
    "whole journey explaining to the driver how the meter worked. The driver charged the "
    "engineer double.",
    "A man rang the helpline to say his computer would not turn on. After twenty minutes of "
    "questions, the helpline asked whether it was plugged in. There was a long pause, and "
    'then he said, "Would you believe it has been unplugged since Easter?"',
    "My cousin was pregnant at the same time as her cat. The cat finished first and has "
    "never let her forget it.",
    'I told my wife I was joining a stand-up comedy class. She said, "Good. You have already '
    'mastered the sitting-down part."',
    "The church choir sang so loudly at Christmas that the angel on top of the tree fell off "
    "and landed in the trifle. Nobody minded, and the trifle had never looked so festive.",
    "My nephew played an angel in the school nativity. He forgot his only line, so he waved "
    "his wings at the audience instead and got a standing ovation.",
    '"Hello, is this the helpline for people who cannot make decisions?" "Yes, how can we '
    'help?" "I am not sure. Can I call you back?"',
    'The parrot in the pet shop says "Hello" to every customer, "Goodbye" to every '
    'customer, and "Are you buying something or not?" to anyone who stays longer than ten '
    "minutes.",
    "My dentist and my doctor both told me to cut down on sugar, so now I only eat cake when "
    "I am happy, sad, bored or awake.",
    "The farmer's goat ate his phone, his hat and half a fence post. The vet says the goat "
    "is fine, but it keeps receiving calls.",
    "A retired judge took up gardening. Now every weed in his garden gets a fair trial "
    "before he pulls it out.",
    'A judge asked the defendant if he had anything to say. "Yes, your Honour," he said. "I '
    'really like your hammer." "It is a gavel," said the judge. "In that case," said the '
    'defendant, "I would like to change my plea to confused."',
    "A judge's gavel broke in the middle of a trial, so the judge used a banana instead. "
    "Nobody objected, but the court reporter could not stop giggling, and the case was "
    "adjourned on grounds of silliness.",
    "My boss says his door is always open. That is because it has been broken since 2019.",
    'I told the lift engineer that our lift goes up and down all day. He said, "That is '
    'sort of the point."',
    "A woman at the bus stop told me the bus was late because it was Tuesday. I asked what "
    'Tuesday had to do with it. She said, "Nobody knows. That is what makes it Tuesday."',
    "My girlfriend said I never take her anywhere, so I took her to the supermarket, the "
    "car wash and the recycling centre in one afternoon. She said it was the least romantic "
    "day of her life, but the most efficient.",
    "My wife asked why I keep a map of the supermarket in my wallet. I said it is so I can "
    "find the biscuits without asking for directions.",
    "A man asked the barber for something that would make him look younger. The barber gave "
    "him a lollipop.",
    "My grandad still writes cheques. The bank keeps a little museum for them now, and he "
    "is its only regular visitor.",
    "My cat has figured out how to open the fridge. We have had to change the password.",
    "The best thing about working from home is the commute. The worst thing is that the "
    "office kitchen is also my kitchen, and I am the one who never cleans up.",
    'My neighbour has taught his parrot to say "Lovely weather!" whenever it rains. He says '
    "it keeps morale up.",
    "My teenage son only speaks in grunts until someone mentions pizza, at which point he "
    "becomes fluent in three languages.",
    "A dog walked into an office and sat down at the empty desk by the window. By Friday he "
    "had been promoted to team leader, because he was the only one who ever looked happy to "
    "see anyone.",
    'A cow and a sheep were asked who should lead the herd. The cow said "Moo", the sheep '
    'said "Baa", and the goat just ate the ballot papers.',
    "My calculator broke in the middle of an exam, so I counted on my fingers. "
    "Unfortunately I ran out at ten and had to borrow my neighbour's.",
    "Our cat sleeps twenty hours a day and spends the other four judging us for being awake.",
    'My dog knows the words "walk", "dinner" and "vet". He reacts very differently to all '
    "three.",
    "I tried to learn the violin from an online video. After a week, my neighbours sent me a "
    "link to a different video.",
    "The museum guard told me not to touch anything, so I stood completely still for three "
    "hours. Two tourists took my photo and one of them left a tip.",
    "My son wanted a pet dragon for his birthday, so we got him a lizard and a very good "
    "story.",
    'My wife and I have been married so long that we finish each other\'s sentences, '
    'usually with "Where are the car keys?"',
    'The new boss introduced "casual Fridays". By the third week one man had come in '
    'wearing a dressing gown and slippers, and the boss had introduced "formal Fridays".',
    "A lawyer bought a goldfish and asked the pet shop for its terms and conditions. The "
    'shopkeeper handed him a small card that said, "Feed me."',
    "My grandmother could not see the point of smartphones. Then we showed her a video of a "
    "cat playing the piano, and now she sees the point every hour.",
    'A farmer put a sign on her gate: "Beware of the goat." It is not a warning. The goat is '
    "simply very proud and likes to be noticed.",
    "The criminal court had a power cut, so the trial went on by candlelight. The jury said "
    "it was the most romantic verdict they had ever reached.",
    "A thief stole a van full of garden gnomes. The police say it is a small matter, but "
    "one with a great many beards.",
    "My doctor asked me to list everything I ate yesterday. I said it would be quicker to "
    "list what I did not eat, and she said she had time.",
    "The local priest and the local imam play chess every Thursday. Neither has ever won, "
    "because they always agree to a draw before the tea goes cold.",
    "Our minister's sermons are so long that the church now serves lunch halfway through.",
    "At our church the heating broke in January, and the priest said it was the first time "
    "he had heard the whole congregation pray for something so practical.",
    "My neighbour is a retired engineer who fixed my squeaky gate, my wobbly fence and my "
    "car, and now keeps asking if anything else at my house is making a noise. I have not "
    "told him about my son's drum kit.",
    "My sister says she is a morning person. We have never seen any evidence of it before "
    "ten.",
    'My daughter asked why I keep so many cables in a drawer. I said, "In case I ever need '
    'them." She said, "For what?" and I had to admit I still had no idea.',
    "The girl next door set up a lemonade stand with a loyalty card, a queue system and a "
    "complaints procedure. She is eight.",
    "My husband read that talking to plants helps them grow. Now the tomatoes know all about "
    "his problems at work, and they are doing much better than he is.",
    'A very polite thief in our town takes only umbrellas, and always leaves a note saying, '
    '"Sorry, it looked like rain."',
    "My grandma's fruitcake is so dense that we used it as a doorstop for two years. It is "
    "still edible, and frankly delicious.",
    "A fruit fly landed on my sandwich, looked at it, and flew away. Even the insects are "
    "judging my lunch now.",
    "The farmer's market sold out of carrots by nine o'clock, because someone told the "
    "rabbits.",
    "My blonde colleague dyed her hair brown for a week to see if people would take her more "
    "seriously. Nobody noticed, because they already did.",
    'A blonde comedian opened her show by saying, "I have heard all the jokes about my hair, '
    'so tonight we will talk about yours." The front row put on hats.',
    "A man walked into a shoe shop and asked for trainers that would make him run faster. "
    "The assistant sold him a pair two sizes too small. \"Trust me,\" she said, \"you will "
    'want to get home quickly."',
    "The new boy at the office asked where the stationery cupboard was. Everybody pointed in "
    "a different direction, and every one of them was right.",
    'My manager says there is no "I" in "team". I pointed out that there is one in "pizza", '
    "and that meetings go much better with pizza.",
    'My colleague labels his lunch with his name, the date and a warning that reads '
    '"Contains regret". Nobody has touched it in three weeks.',
    "The new office coffee machine can make forty different drinks, and every one of them "
    "tastes like the box it came in.",
    "I finally learned to fold a fitted sheet. It took a video, two friends and a small "
    "nervous breakdown.",
    "My phone says I spent nine hours on it yesterday. I read that report on my phone, "
    "which I assume also counted.",
    "My car's satnav has a posh voice, so whenever I miss a turn, I feel I have let down the "
    "whole family.",
    'The estate agent described the flat as "compact and bijou" \u2014 which, translated, '
    "means you can reach the kettle from the bed.",
    "My son spent \u00a340 on a game in which you run a pretend farm. I offered him a real "
    "afternoon on his uncle's farm for free, and he asked whether it had in-app purchases.",
    "A gardener planted a single row of mint. Two years later the mint owns the garden, the "
    "shed and part of the neighbour's garage.",
    'I asked the hotel for a room with a view. They gave me one overlooking the car park '
    'and called it "urban".',
    "Our team's shared calendar has so many colours that it is now officially a work of "
    "modern art.",
    "A robot vacuum cleaner got stuck under our sofa for a whole weekend. When we found it, "
    "it had cleaned one square metre perfectly and seemed very proud of it.",
    'I asked my phone to "call Mum" and it booked a table for two at a curry house. So I '
    "took Mum, and she says it is the best call I have ever made.",
    "Our office has a quiet room, a focus room and a wellbeing room. Nobody knows which is "
    "which, so we all just sit in the corridor.",
    "An astronaut was asked what she missed most about Earth. She said, \"Gravity. Do you "
    'know how hard it is to keep a cup of tea in a mug up here?"',
    "A bear walked into a bank and asked for a loan. The clerk asked what it had for "
    "collateral, and the bear opened its paws to show a jar of honey. The loan was approved "
    "at once.",
    "I bought a book about clouds. It is very light reading, with occasional showers.",
    "Our kitchen tap drips in perfect rhythm, so at two in the morning it is either a "
    "plumbing fault or a very patient drummer.",
]


def stored(joke):
    """The joke's stored text, as bytes."""
    return joke.replace('"', STORED_QUOTE).encode(ENCODING)


def categories_hit(joke):
    upper = joke.upper()
    return [name for name, words in CATEGORIES.items() if any(w in upper for w in words)]


def build():
    return b"".join(b'"' + stored(j) + b'"\r\n' for j in JOKES)


def read_back(data):
    lines = data.split(b"\r\n")
    assert lines[-1] == b"", "file must end with CR LF"
    jokes = []
    for line in lines[:-1]:
        assert len(line) >= 2 and line[:1] == b'"' and line[-1:] == b'"', line
        jokes.append(line[1:-1].decode(ENCODING).replace(STORED_QUOTE, '"'))
    return jokes


def check():
    assert len(JOKES) == len(set(JOKES)), "duplicate joke"
    for joke in JOKES:
        text = stored(joke)
        for bad in (b"\r", b"\n", b'"'):
            assert bad not in text, (bad, joke)
        assert joke == joke.strip() and "  " not in joke, joke
        assert "\t" not in joke, joke
        assert len(joke) <= MAX_LENGTH, (len(joke), joke)


def main():
    check()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "data", "quirbl.dat")
    data = build()
    with open(path, "wb") as f:
        f.write(data)
    with open(path, "rb") as f:
        written = f.read()
    assert written == data, "file differs from what was written"
    assert read_back(written) == JOKES, "file does not round-trip"

    hits = {name: 0 for name in CATEGORIES}
    clean = 0
    for joke in JOKES:
        found = categories_hit(joke)
        for name in found:
            hits[name] += 1
        clean += not found
    non_ascii = sum(any(ord(c) > 127 for c in j) for j in JOKES)
    quoted = sum('"' in j for j in JOKES)
    long_jokes = sum(len(j) > 200 for j in JOKES)
    longest = max(len(j) for j in JOKES)

    print(f"wrote {path} ({len(written)} bytes)")
    print(f"jokes: {len(JOKES)}")
    for name, count in hits.items():
        print(f"  {name:<13} {count:4d}")
    print(f"jokes with no keyword at all: {clean}")
    print(f"jokes with double quotes: {quoted}")
    print(f"jokes longer than 200 characters: {long_jokes}")
    print(f"jokes with characters above 127: {non_ascii}")
    print(f"longest joke: {longest} characters")

    problems = [n for n, c in hits.items() if c < 4]
    if problems or clean < 30:
        sys.exit(f"too few jokes for: {problems or ''} (no keyword: {clean})")


if __name__ == "__main__":
    main()
