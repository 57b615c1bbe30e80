// The table of references: for each, its name, its keyword lines and one
// counsel paragraph per category (love, money, action, hope, truth, outcome).
#include "engine/reference_table.h"

namespace veldrim {

namespace {

// Entries are found by position, not by the number they begin with, so entry n must stay at index
// n - 1: LIBRA, 17, sits at index 16. Moving one changes which reading a draw gives. The counsel
// paragraphs follow the category order, because compose_reading uses one index for both. Adjacent
// string literals join into one paragraph and only a comma starts the next, so a dropped comma
// merges two paragraphs and shifts the later ones. Each literal but a paragraph's last needs its
// trailing space, or words run together. Entry 1 lists five keywords, the others four.
constexpr std::array<Reference, kReferenceCount> kTable = {{
    {1,
     "THE SUN",
     {"The Personality", "Illumination on the physical level", "Goals in life",
      "Integrating forces", "Masculinity"},
     {
         "In matters of love, the SUN may be counselling you to look to yourself first. Have you "
         "done everything within your power to enhance this relationship? If not, what could you "
         "do differently, what could you change to improve the situation?",
         "In matters of money, the SUN may be counselling you to make better use of your natural "
         "talents. Have you put forth your best efforts? If not, what could you do to improve?",
         "In matters of action, the SUN may be counselling you to use your natural talents to take "
         "action. If you want a change, it is you who must make the first move.",
         "In matters of hope, the SUN may be counselling you to realize that you must create your "
         "own destiny. Now is not a time to sit idly and wait for results. You need to take the "
         "bull by the horns.",
         "In matters of truth, the SUN may be counselling you to realize that everyone has their "
         "own truth. What you believe to be true often will become the truth if you believe it "
         "strongly enough, especially if you take steps to make it so along the way.",
         "In matters of outcome, the SUN may be counselling you to realize that with perseverence, "
         "you will come out on top even if you don't get exactly what you were hoping for. Right "
         "action and following what you believe is the only way to truly succeed.",
     }},
    {2,
     "THE MOON",
     {"Instincts", "Daily life", "Femininity", "Magnetic Attraction"},
     {
         "In matters of love, the MOON suggests that you trust your instincts more than your "
         "reasoning. The attraction you feel is real and magnetic, but let it show itself in small "
         "daily kindnesses rather than in grand declarations.",
         "In matters of money, the MOON may suggest that the answer lies in your daily habits. "
         "Small, regular expenses add up like the tides; watch them for one full cycle of the moon "
         "before you decide anything larger.",
         "In matters of action, the MOON asks you to listen to your gut. If something feels wrong, "
         "wait; if it feels right, move quietly and without fuss. Your instincts have served you "
         "before, and they know more about this than you may think.",
         "In matters of hope, the MOON suggests that what you long for is drawn toward you as the "
         "sea is drawn by the moon. Be receptive, and let it come in its own time. Forcing the "
         "tide only tires the swimmer.",
         "In matters of truth, the MOON reminds you that feelings change with the phases. What "
         "seems certain tonight may look quite different in the morning light, so sleep on it "
         "before you judge anyone, yourself included.",
         "In matters of outcome, the MOON may suggest a gentle and gradual result. Nothing "
         "dramatic, but a steady waxing toward what you need. Look after the small things of daily "
         "life, and the large ones will look after themselves.",
     }},
    {3,
     "MERCURY",
     {"Communication", "Understanding", "Messages", "Urgency"},
     {
         "In matters of love, MERCURY suggests that the trouble may be one of words. Say plainly "
         "what you feel, and then listen with the same care. A message left unspoken can do more "
         "harm than one spoken clumsily, and a misunderstanding cleared up today will not grow "
         "into a quarrel tomorrow. Pick up the telephone, or write the letter you have been "
         "putting off.",
         "In matters of money, MERCURY brings news. Read every contract and message twice, and ask "
         "questions until you understand exactly what is being offered and what is being asked of "
         "you in return.",
         "In matters of action, MERCURY may suggest that time is short. If a decision is needed, "
         "make it quickly, but explain it clearly to everyone it touches. Half-told plans breed "
         "misunderstanding.",
         "In matters of hope, MERCURY, the messenger of the gods, suggests that word of what you "
         "wait for may arrive sooner than you think. Keep your lines of communication open.",
         "In matters of truth, MERCURY counsels understanding before judgment. Hear every side of "
         "the story; the facts you are missing may change your mind. Ask, listen, and ask again.",
         "In matters of outcome, MERCURY suggests a swift resolution, perhaps through a letter, a "
         "call or a chance conversation. Watch for the message you have been waiting for, and "
         "answer it promptly.",
     }},
    {4,
     "VENUS",
     {"Emotions", "Relationships", "Popularity", "Receptivity"},
     {
         "In matters of love, VENUS smiles on you. Open your heart and be receptive to the "
         "affection that is offered; it may be closer than you realize. A kind word, a small gift "
         "or an unhurried evening together will say more than any promise.",
         "In matters of money, VENUS may suggest that your relationships are your true wealth. A "
         "friend or partner could point the way to a gain, but do not let your emotions rule your "
         "spending.",
         "In matters of action, VENUS suggests working with others rather than alone. Your "
         "popularity is high at present, so use your charm to win people to your side.",
         "In matters of hope, VENUS says your wish is tied to someone you care for. Share it with "
         "them.",
         "In matters of truth, VENUS asks you to be honest about your emotions. Are you seeing the "
         "situation as it is, or as your heart wishes it to be? Feelings are true in their own "
         "way, but they are not always facts.",
         "In matters of outcome, VENUS promises a pleasant result, especially where harmony in "
         "your relationships is concerned. Stay open and warm, and others will respond in kind.",
     }},
    {5,
     "MARS",
     {"Action", "Agression", "Passion", "Work"},
     {
         "In matters of love, MARS suggests passion, but passion can turn to quarrels. Channel "
         "your fire into warmth, not anger, and do not push your partner harder or faster than "
         "they wish to go.",
         "In matters of money, MARS points to work. There is no windfall in sight, but your effort "
         "will be rewarded if you keep at it. Take on the task that others avoid; the energy you "
         "put in now is the income you will see later.",
         "In matters of action, MARS is at home. Act boldly, but be wary of aggression; a forceful "
         "push may win the battle and lose the war. Your energy is high, so spend it on the work "
         "itself and not on the people in your way.",
         "In matters of hope, MARS may suggest that wishing is not enough. Roll up your sleeves: "
         "what you hope for must be fought for and earned.",
         "In matters of truth, MARS warns that anger clouds judgment. Cool down before you decide "
         "who is right. A heated word can be forgiven, but it is rarely forgotten.",
         "In matters of outcome, MARS suggests victory through determined effort. Expect some "
         "conflict along the way, and meet it with courage rather than temper.",
     }},
    {6,
     "JUPITER",
     {"Expansion", "Grandeur", "Opportunity", "Humor"},
     {
         "In matters of love, JUPITER brings expansion and good fortune. A relationship may grow "
         "deeper, or a new one may open up when you least expect it. Keep your sense of humor; "
         "laughter shared is love strengthened.",
         "in matters of money, JUPITER suggests opportunity. Look for ways to expand, but beware "
         "of grandeur for its own sake: a bigger plan is not always a better one, and a generous "
         "budget still needs to balance. Take the chance that is offered, but take it with your "
         "eyes open, and keep something back in case the tide turns.",
         "In matters of action, JUPITER tells you to think big. An opportunity is before you, and "
         "a generous, confident approach will serve you well. Say yes to the invitation that seems "
         "a little too large for you; you will grow into it.",
         "In matters of hope, JUPITER may suggest that your hopes are well founded. Fortune favors "
         "you now; allow yourself to expect good things.",
         "In matters of truth, JUPITER counsels a broader view. Step back, look at the larger "
         "picture, and try to see the humor in the situation. Small grievances shrink when they "
         "are seen from a height.",
         "In matters of outcome, JUPITER foresees growth and success, perhaps on a grander scale "
         "than you expected. Share your good fortune generously, and it will keep on growing.",
     }},
    {7,
     "SATURN",
     {"Ambition", "Frustration", "Stability", "Reliability"},
     {
         "In matters of love, SATURN suggests that slow and steady is the way. Frustration may "
         "tempt you to force matters, but a reliable, patient partner is worth far more than a "
         "passing thrill. Build something stable, one season at a time.",
         "In matters of money, SATURN may suggest caution and discipline. Save before you spend, "
         "pay what you owe, and let your ambition be served by a budget. Ambition without "
         "stability is only a wish.",
         "In matters of action, SATURN asks you to plan before you move. Delays and obstacles are "
         "likely; treat them as tests of your resolve, not as reasons to give up.",
         "In matters of hope, SATURN suggests that your ambitions are within reach, but not "
         "quickly. Set your sights, then climb one step at a time.",
         "In matters of truth, SATURN reminds you that the truth is often found in what endures. "
         "Trust the people and the facts that have proven reliable over time.",
         "In matters of outcome, SATURN promises stability, though it may be hard won. Frustration "
         "now will give way to a lasting result. What you build slowly will still stand long after "
         "quicker efforts have crumbled.",
     }},
    {8,
     "URANUS",
     {"Unexpected", "Changes", "Innovation", "Recovery"},
     {
         "In matters of love, URANUS suggests a surprise. Someone may enter or leave your life "
         "without warning, or an old bond may change in a way you did not foresee. Stay flexible.",
         "In matters of money, URANUS may suggest an unexpected turn, for better or worse. Keep a "
         "reserve, and be ready to try a new approach if the old one fails.",
         "In matters of action, URANUS favors the original. Break from routine and try something "
         "no one has tried before. An idea that seems odd today may be the innovation everyone "
         "talks about tomorrow, so trust your inventive streak and move before the moment passes.",
         "In matters of hope, URANUS speaks of recovery. Whatever setback you have suffered, a "
         "change is coming that will set you back on your feet.",
         "In matters of truth, URANUS counsels an open mind. The answer may be one you would never "
         "have guessed; do not dismiss it for being strange.",
         "In matters of outcome, URANUS suggests that the result will surprise you. Expect change, "
         "welcome innovation, and the surprise may well be a happy one.",
     }},
    {9,
     "NEPTUNE",
     {"Cloudiness", "Imagination", "Romance", "Dreams"},
     {
         "In matters of love, NEPTUNE suggests romance of a dreamy, idealistic kind. Enjoy it, but "
         "take care that you are in love with the person and not with an image you have made of "
         "them.",
         "In matters of money, NEPTUNE may suggest that things are not as clear as they seem. "
         "Avoid schemes that promise much and explain little, and wait until the fog lifts before "
         "you commit.",
         "In matters of action, NEPTUNE favors imagination over force. Let your creative side "
         "lead.",
         "In matters of hope, NEPTUNE suggests that your dreams carry a message. Pay attention to "
         "them, for they may show you what you truly want. Keep a notebook by your bed.",
         "In matters of truth, NEPTUNE warns of cloudiness and confusion. This placement suggests "
         "that something is hidden from you, or that you are hiding something from yourself. Seek "
         "clarity before you act.",
         "In matters of outcome, NEPTUNE may suggest that the result is still hazy. Trust your "
         "intuition and let your imagination picture the ending you want; it may help to bring it "
         "about.",
     }},
    {10,
     "PLUTO",
     {"Elimination", "Beginnings", "Recycling", "Restoration"},
     {
         "In matters of love, PLUTO suggests a deep transformation. Something old may have to end "
         "so that something new can begin. Let go of what no longer serves you both.",
         "In matters of money, PLUTO may suggest that it is time to cut away waste. Eliminate "
         "needless expenses and reuse what you already have; the restoration of your finances "
         "begins with a clean slate.",
         "In matters of action, PLUTO favors new beginnings. Clear away the debris of past "
         "attempts and start afresh. Whatever has failed before can be taken apart and used again "
         "in a better way; nothing you have learned is wasted.",
         "In matters of hope, PLUTO suggests renewal. What seemed lost can be restored, though "
         "perhaps in a different form than before. Be patient while the old makes way for the new.",
         "In matters of truth, PLUTO digs deep. Look beneath the surface; the real cause may be "
         "buried, and bringing it to light may be painful but healing. Once it is out in the open, "
         "it loses its hold over you, and you can begin to rebuild on honest ground.",
         "In matters of outcome, PLUTO sees an ending that is also a beginning. From what is "
         "cleared away, something stronger will grow. Do not mourn too long for what has gone.",
     }},
    {11,
     "ARIES",
     {"The self", "single-mindedness", "individual", "quickness"},
     {
         "When ARIES is found in the oracle of LOVE, you may be thinking too much of yourself. "
         "Love asks for give as well as take; make room for your partner's wishes beside your own.",
         "When ARIES is found in the oracle of MONEY, quick decisions may bring quick gains, but "
         "also quick losses. Trust your own judgment, and move fast only when you have done your "
         "homework.",
         "When ARIES is found in the oracle of action, go forward with single-minded purpose. This "
         "is your moment to lead. Do not wait for permission or for the approval of others; act "
         "quickly, and let your example speak for you.",
         "When ARIES is found in the oracle of hope, your wish depends on you alone. No one else "
         "can want it for you. Set your heart on one clear goal and run at it, and you may be "
         "surprised how soon you arrive.",
         "When ARIES is found in the oracle of truth, look to yourself. Your own view is strong, "
         "but it is only one of many; be sure you are not mistaking your will for the facts.",
         "When ARIES is found in the oracle of outcome, expect a swift result, shaped mostly by "
         "your own efforts and choices. If you have acted wisely, you will have only yourself to "
         "thank.",
     }},
    {12,
     "TAURUS",
     {"Persistence", "Loyalty", "Stubbornness", "Possessions"},
     {
         "Loyalty is your great gift in love, and it will be returned. Be careful, though, that "
         "steadfastness does not harden into stubbornness; a partner is not a possession to be "
         "held on to.",
         "This placement favors patient saving and careful keeping. Your possessions will grow "
         "through persistence rather than luck. Hold on to what you have, add to it a little at a "
         "time, and do not be talked into selling what you value for less than it is worth.",
         "Keep going. Persistence will carry you where cleverness cannot, but be willing to change "
         "course if the road is plainly blocked.",
         "You hope for security and comfort, and for something solid to call your own. Keep "
         "working toward it; it is closer than it looks.",
         "You may be holding to an opinion out of stubbornness alone. Ask yourself honestly "
         "whether the facts still support it. Loyalty to an idea is not the same as loyalty to a "
         "person.",
         "A slow but sure result. What you build now will last.",
     }},
    {13,
     "GEMINI",
     {"Communication", "Duality", "Words", "Ideas"},
     {
         "Two sides of your heart may be pulling in different directions. Talk it through, with "
         "your partner and with yourself; the right words can bring both halves together.",
         "Ideas are your currency now. A clever plan, well explained, could open doors that money "
         "alone cannot. Speak up at the meeting, write the letter, make the call: your words are "
         "worth more than you think.",
         "Weigh both options, then choose one. Trying to do two things at once will scatter your "
         "energy. Decide which path matters more to you, and give it your whole attention.",
         "You hope to be heard and understood, and to find someone who speaks your language. Say "
         "what is on your mind; the right listener is nearer than you imagine.",
         "This placement warns of mixed messages. There are two stories here, and both may be "
         "partly true; listen carefully to the words that are actually said, not the ones you "
         "expect to hear.",
         "The matter will be settled through conversation. Keep talking, and an idea will emerge "
         "that satisfies both sides.",
     }},
    {14,
     "CANCER",
     {"Humanity", "Seclusion", "Health", "Helpfulness"},
     {
         "This placement suggests a need for tenderness and care. Look after the one you love as "
         "you would look after your own health, and allow yourself to be looked after in return.",
         "Spend on what truly nourishes you and those you care for. Helping another now may come "
         "back to you later in unexpected ways. Keep a little aside for your home.",
         "Withdraw for a while before you act. A little seclusion will let you gather your "
         "strength and see the matter clearly. When you are ready, offer your help where it is "
         "needed most; your kindness will open the way.",
         "Your wish is a kind one, and the wider world may benefit from it. Hold on to it gently, "
         "as you would hold something fragile, and share it only with those who have earned your "
         "trust.",
         "Retreat into your shell if you must, but do not hide from what you know. The truth will "
         "be easier to bear once you have rested.",
         "Good health and peace of mind are the outcome to seek. If you have those, the rest will "
         "follow. Take care of your body and your home, and lend a hand to those who need it.",
     }},
    {15,
     "LEO",
     {"Creation", "Dynamic", "Procreation", "Sunshine"},
     {
         "Warmth and sunshine surround your love life. Be generous, be playful, and let your "
         "affection shine openly; this may even be a time for a new family or a new beginning "
         "together.",
         "Your creative gifts can earn for you. Put your talents on show and do not be shy about "
         "asking to be paid what they are worth. Confidence sells.",
         "Act with confidence and flair. A dynamic approach will inspire others to follow you. "
         "Step into the light and let your energy warm everyone around you; this is a time to "
         "create, not to hold back.",
         "You hope to create something that will outlast you.",
         "Pride can blind even the brightest. Let the sunlight fall on your own faults as well as "
         "your virtues. A generous heart can afford to admit a mistake.",
         "A bright outcome, full of energy and life. Something you have nurtured will come to "
         "flower. Be proud of what you have made, and let others share in its warmth.",
     }},
    {16,
     "VIRGO",
     {"Analysis", "In-depth", "Meticulous", "Severe"},
     {
         "Do not pick your partner apart. A meticulous eye is a gift in your work, but in love it "
         "can feel severe; look for what is right before you look for what is wrong.",
         "Go over your accounts in depth. A careful analysis will show you where the money goes "
         "and how to keep more of it. Small savings, found by looking closely, will add up to more "
         "than you expect.",
         "This placement favors careful preparation. Check every detail, make a list, and act only "
         "when your plan is sound. A task done carefully once is better than a task done quickly "
         "twice.",
         "Do not be too hard on yourself. Your hopes are reasonable, even if you cannot yet see "
         "every step toward them.",
         "Analyze the facts coolly and thoroughly. The truth is in the details, and you are well "
         "equipped to find it. Do not let a severe judgment of others blind you to your own part "
         "in the matter.",
         "The result will reward the care you have taken, though it may come with a little "
         "criticism to learn from. Accept it with grace; every improvement begins with an honest "
         "look at what went wrong.",
     }},
    {17,
     "LIBRA",
     {"Harmony", "Balance", "Unity", "Understanding"},
     {
         "This placement suggests balanced forces at play. Things should run smoothly at this time "
         "provided you don't go out of your way to correct things in one direction or the other. "
         "Settle down and enjoy your loved one, don't try to change the situation or the person or "
         "it may disrupt your unity.",
         "All should be well with your finances. Try to maintain a careful balance between what "
         "you want and what you need.",
         "What you intend to do should not cause disharmony. Go ahead with your plans.",
         "You hope for unity and understanding.",
         "Seek truth through behaving harmoniously with others. No purpose can be served through "
         "arguments or selfish actions.",
         "All should be well if you are able to behave harmoniously with others.",
     }},
    {18,
     "SCORPIO",
     {"Energy", "Force", "Passion", "Extremes"},
     {
         "Passion runs deep and strong. Intense feelings can bind two people closely, but beware "
         "of jealousy and of going to extremes. Trust is the one thing that can tame this force; "
         "give it freely and ask for it openly, and your bond will be as strong as it is deep.",
         "Put your energy into one venture rather than many. Avoid all-or-nothing gambles; a "
         "forceful but measured approach will serve you best.",
         "You have the force to carry this through. Act decisively, but stop short of overwhelming "
         "those around you. Power of this kind is best spent on finishing what you begin, not on "
         "winning arguments.",
         "You hope for a love or a purpose that will consume you completely. Be careful what you "
         "wish for.",
         "The truth lies below the surface, and you have the strength to dig for it. Do not be "
         "afraid of what you find. Secrets are coming to light, and facing them squarely will give "
         "you power over them.",
         "This placement suggests a powerful result, one way or the other. There is little room "
         "for half measures here; the matter will end in a clear victory or a clear lesson.",
     }},
    {19,
     "SAGITTARIUS",
     {"Study", "Frolic", "Humor", "Concepts"},
     {
         "Keep love light and joyful. Shared adventures and laughter will do more for you now than "
         "serious talks; a trip or a new pastime together could rekindle the spark.",
         "Learning pays. A course of study or a new skill could raise your earnings, so invest in "
         "your own knowledge before anything else.",
         "Explore before you commit. Read, ask, travel if you can; the wider your view, the better "
         "your choice. A new concept or a new teacher may show you a better way.",
         "Aim your arrow high. Your wish is within range if you keep your good humor and your "
         "sense of adventure.",
         "Seek the principle behind the problem. Once you grasp the concept, the details will fall "
         "into place. Study the matter as a student would, with curiosity rather than fear.",
         "A happy outcome, with room for fun. Do not take yourself too seriously.",
     }},
    {20,
     "CAPRICORN",
     {"Ambition", "Steadiness", "Surety", "Fun"},
     {
         "A steady, committed bond is favored. Show your reliability, but remember to have fun "
         "together; ambition should not crowd out tenderness.",
         "Your finances are on firm ground. Steady effort and sure investments will pay off, so "
         "resist the lure of quick returns. Your ambition is well placed; let steady saving carry "
         "it to the summit.",
         "Climb slowly and surely, like the mountain goat. Every step should be placed with care. "
         "Set a clear goal, map the path, and keep your footing even when the ground is rough. "
         "Surety of purpose will take you further than speed.",
         "You hope to reach the top and to be respected for it.",
         "Be sure of your ground before you speak. Your word carries weight, and others will take "
         "it as settled, so make certain of the facts: once spoken, your verdict will be hard to "
         "take back.",
         "Success will come through perseverance. Allow yourself some fun when it does; you will "
         "have earned it.",
     }},
    {21,
     "AQUARIUS",
     {"Eccentric", "Humane", "Artistic", "Alluring"},
     {
         "Your unusual charm is alluring to others. Let your partner see your eccentric side; true "
         "love accepts the whole person. Someone is drawn to you precisely because you are "
         "different, so do not try to be ordinary to please them.",
         "An unconventional idea may bring rewards, especially if it serves others as well as "
         "yourself. Artistic work could prove profitable.",
         "This placement suggests acting for the common good. Join with like-minded people and let "
         "your originality show. Your humane vision can inspire others, and together you can "
         "achieve what none of you could alone.",
         "Dream of a better world, and then do your part to build it. Your hopes for others are "
         "also hopes for yourself.",
         "Look at the matter from an unusual angle. The conventional view may be missing something "
         "important. An artist's eye, or a friend with an eccentric turn of mind, may see what the "
         "experts have overlooked.",
         "An unusual but humane resolution, one that leaves everyone a little better off.",
     }},
    {22,
     "PISCES",
     {"Sensitive", "Insecure", "Gullible", "Adaptable"},
     {
         "Your sensitivity makes you a tender lover, but it also leaves you open to hurt. Do not "
         "believe every sweet word; let actions prove what words promise.",
         "Be wary of anyone who offers easy money. You are trusting by nature, and others may take "
         "advantage of it. Read the fine print.",
         "Go with the flow. Adapt to circumstances as they change, rather than forcing a plan that "
         "no longer fits. Your adaptability is a strength, but do not let others steer you where "
         "you do not wish to go.",
         "You hope for reassurance, but the confidence you seek must come from within. Be gentle "
         "with yourself, and believe in your own worth a little more each day.",
         "Insecurity may make you doubt what you already know. Trust your feelings, but check them "
         "against the facts. Not everyone who speaks kindly speaks truly; be sensitive, but not "
         "gullible.",
         "Things will work out if you remain adaptable. Like the two fish of your sign, you can "
         "turn in a new direction and find your way around the obstacles.",
     }},
    {23,
     "EARTH",
     {"Solid", "Unmoving", "Secure", "Protective"},
     {
         "EARTH suggests a love that is solid and secure. You and your partner can rely on each "
         "other; protect what you have built together. This is a bond that can weather storms, "
         "because it is rooted in trust rather than in passing feeling.",
         "Earth suggests practical, down-to-earth choices. Secure your foundations first, and "
         "spend only on things of lasting value. Land, home and savings are favored over "
         "speculation; what is solid now will keep you secure later.",
         "Earth suggests that you stand your ground. This is not a time for sudden moves; hold "
         "firm and let others come to you.",
         "Earth suggests a modest but lasting hope: a home, a safe place, a sense of belonging.",
         "Earth suggests that the truth is plain and simple. Keep your feet on the ground and "
         "trust what you can see and touch.",
         "Earth suggests a secure outcome. Your position is protected, even if it does not change "
         "as quickly as you might like. Like the ground beneath your feet, what you rely on will "
         "hold.",
     }},
    {24,
     "AIR",
     {"Knowledge", "Lightness", "Understanding", "Insight"},
     {
         "Keep things light. A relationship built on understanding and good conversation will "
         "thrive now, while heavy demands may stifle it. Give each other space, and share your "
         "thoughts freely; an honest talk will bring you closer.",
         "Knowledge is your best investment. Learn all you can before you commit your funds, and "
         "the right choice will become clear.",
         "Think first. An insight is waiting for you, and it will show you the best way to "
         "proceed. Gather the facts, weigh them lightly and quickly, and then let that insight "
         "guide your hand.",
         "You hope for freedom, and a little room to breathe.",
         "A flash of insight may reveal what you have been missing. Clear your mind and let it "
         "come. The answer may already be in the air around you, in a remark overheard or a "
         "thought that will not leave you.",
         "The outcome will bring greater understanding, and a lighter heart.",
     }},
    {25,
     "FIRE",
     {"Passion", "Intensity", "Intuition", "Heat"},
     {
         "This placement brings heat and intensity to your love life. Let your passion burn "
         "brightly, but keep it from scorching the one you love. Romance thrives on warmth, but a "
         "wildfire leaves only ashes; tend the flame with patience and it will warm you both for a "
         "long time.",
         "Follow your intuition, but do not let enthusiasm burn through your savings. Temper your "
         "spending with a cool head.",
         "Strike while the iron is hot. Your instincts are sharp, and bold action now can achieve "
         "great things. Do not let doubt cool your resolve.",
         "Your wish burns brightly. Keep the flame alive, and do not let small disappointments put "
         "it out. Your passion is the fuel that will carry you toward it.",
         "Trust your hunch. Your intuition sees what reason has not yet noticed, and your first "
         "impression is likely to be the right one.",
         "A passionate, energetic result. Things may move quickly once they catch.",
     }},
    {26,
     "WATER",
     {"Fluid", "Changeable", "Flowing", "Penetrating"},
     {
         "Feelings are flowing freely, and your emotions may change like the tides. Be patient "
         "with yourself and your partner while the waters settle.",
         "Money may come and go easily now. Let it flow, but channel it wisely, as a river is "
         "guided by its banks. Do not let your savings trickle away unnoticed.",
         "Be fluid. Water wears away stone not by force but by patience; find the path of least "
         "resistance. Gentle, persistent effort will take you further than a single great push.",
         "You hope for emotional depth and a connection that reaches the heart. It is there to be "
         "found if you are willing to let down your guard.",
         "Your perception is penetrating. You can see into the heart of the matter if you let "
         "yourself feel rather than think.",
         "The situation is changeable. The outcome will depend on how well you flow with events "
         "rather than against them. Like a stream, you will find a way through.",
     }},
    {27,
     "CARDINAL",
     {"Unmoving", "Steady", "Controlled", "Lasting"},
     {
         "A steady, lasting relationship is indicated. Keep your feelings under control, and do "
         "not be moved by passing temptations. A love that is well tended will last for years; "
         "keep faith with it through dull days as well as bright ones.",
         "This placement favors controlled, long-term planning. Choose a course, hold to it, and "
         "your wealth will build steadily.",
         "Take charge, but keep a firm grip on yourself. Controlled action will succeed where "
         "haste would fail. Lead with a steady hand, and others will follow without being asked.",
         "Keep your aim steady. What you wish for will come if you do not waver.",
         "The truth here is not going to move. Accept it, and build on it.",
         "A lasting result, built on steady effort and self-control.",
     }},
    {28,
     "FIXED",
     {"Stubborn", "Reliable", "Constant", "Trusted"},
     {
         "You are constant and true, and your partner knows it. Be careful that your fixed ideas "
         "do not make you unbending when a little compromise would help.",
         "Reliability is your strength. Stay with trusted institutions and proven methods; this is "
         "no time for experiments. Your steadiness will be rewarded with security.",
         "Keep to your chosen path. Others trust you to follow through, and your steady resolve "
         "will see the task completed.",
         "You hope for something that will never change.",
         "A trusted friend may hold the answer. Ask someone whose judgment has never failed you. "
         "Constant friends tell constant truths.",
         "The result will hold firm. Once decided, it will not be easily undone.",
     }},
    {29,
     "MUTABLE",
     {"Changing", "Flowing", "Understanding", "Feeling"},
     {
         "Love is shifting and growing. Try to understand your partner's feelings, and allow the "
         "relationship to change as you both change. Feelings that flow freely are healthier than "
         "feelings held back, so share what is in your heart, even if it is still changing.",
         "Be flexible with your finances. Circumstances are changing, and those who adapt will do "
         "better than those who cling to old plans.",
         "Stay open. Your plans may need to change along the way, and that is no bad thing. Adjust "
         "as you go, listen to what each new turn teaches you, and you will arrive somewhere "
         "better than you planned.",
         "Your wishes are changing as you change. Let them.",
         "Feel your way toward the truth. Understanding will come more from your heart than from "
         "your head.",
         "The outcome is still fluid and may take several turns before it settles. Keep an "
         "understanding heart through all of them.",
     }},
    {30,
     "MASCULINE",
     {"Direct", "Giving", "Protective", "Strong"},
     {
         "Be direct about your feelings. Give freely and protect those you love, but do not "
         "smother them with your strength. Say what you want plainly, and be ready to give as much "
         "as you ask for.",
         "A strong, direct approach will serve your finances. Be generous where it counts, but "
         "protect your own interests firmly.",
         "Act now and act plainly. Your strength is equal to the task before you. Do not hesitate; "
         "direct action will clear the way.",
         "You hope to be strong enough to protect the people who depend on you.",
         "Speak the truth directly, without softening it too much. Those around you can bear it, "
         "and they will respect your honesty.",
         "A strong and decisive result, achieved by taking the lead.",
     }},
    {31,
     "FEMININE",
     {"Receptive", "Loving", "Humane", "Caring"},
     {
         "A caring, loving time. Be receptive to the affection around you; let yourself be loved "
         "as much as you love. Tenderness and patience are your gifts now; offer them freely, and "
         "they will be returned to you many times over.",
         "Money spent with care on those you love is money well spent. Kindness now will not leave "
         "you poorer. Be receptive to offers of help, too; accepting support is not a sign of "
         "weakness.",
         "Listen before you act. A receptive attitude will reveal what needs to be done, and a "
         "gentle approach will get it done.",
         "Your wishes center on the well-being of others. That generosity will be rewarded. "
         "Nurture your dreams as you would nurture a child, with patience and love.",
         "This placement suggests that the truth will come to you if you are patient and "
         "receptive. Do not chase it; let it arrive.",
         "A gentle, humane resolution, marked by care and compassion.",
     }},
}};

}  // namespace

// The number must be from 1 to 31, since nothing here checks it and the index is simply one less:
// 1 gives THE SUN at index 0, and 31 gives FEMININE at index 30. Numbers from
// reference_number_from meet this for r from 0 up to but not including 1: r = 0.5 gives 15.5, cut
// to 15, plus 1 is 16, which is VIRGO. A caller with a number from elsewhere has to check the
// range first. The result refers into the constant table, which lasts as long as the program, so
// callers may keep it and must not free it.
const Reference& reference(int number) { return kTable[number - 1]; }

// For entry 1 this gives "KEYWORDS FOR THE SUN". There is no line end in the result;
// compose_reading adds it, so adding one here as well would put an extra blank line above the
// keywords. The name is copied into a new string, which the caller owns and can append to without
// touching the table.
std::string heading(const Reference& ref) { return "KEYWORDS FOR " + std::string(ref.name); }

}  // namespace veldrim
