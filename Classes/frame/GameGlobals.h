#pragma once

#include "engine/base/value.h"

// Process-wide state shared by the scenes. Only the language choice is
// persisted (as stored defaults); everything else starts afresh at launch.

// Language ID, an index into LanguageCodeTable (0 to 54).
extern int LanguageID;
// Tall-screen variant of offsets and scales; true after launch.
extern bool isIphone5;
// Extra vertical scale of buttons and some character layers; 0.8 after launch.
extern float btn_scaleY;
// Tall-screen vertical shift in points: 44 once the language overlay or the
// spa has been built, 0 before.
extern int I5_Height;
// The activity chosen on the level screen: 1 salon, 2 spa, 3 makeup, 4 dress-up.
extern int whichLevel;

// The chosen look: 0 = nothing chosen, else the item number.
extern int SetHair;
extern int SetEyeBall;
extern int SetLips;
extern int SetEyeLash;
extern int SetEyeShadow;
extern int SetBlush;
extern int SetEyering;
extern int SetNecless;
extern int setDress;
extern int setpurse;
extern int setShoes;
// Sets all eleven look values to 0.
void clearChosenLook();

// Sound switches, 1 = on. They act through the audio volumes only.
extern int music;
extern int effects;

// The language overlay is open.
extern bool isMultiLanguagePopupOpen;
// The banner value last reported by the Java side, plus 1 (100 at launch).
extern float ScalePixels;
// A screenshot share is in progress.
extern bool isShare;
// The title scene is showing and its play button has not been tapped.
extern bool isMainScreen;
// The text dictionary "MultiLanguage.plist", loaded at launch and kept.
extern engine::ValueMap towerPositions;

// Puts every value above back to its value at process start. A device starts
// a new process at every launch; hosts that launch several times in one
// process (tests) call this in between.
void resetGameGlobals();
