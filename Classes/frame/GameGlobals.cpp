/*
 * Defines the shared state with its starting values, and two resets, the full one calling the one
 * for the look. The starting values stand both in the definitions and in resetGameGlobals, so a
 * changed value or a new variable has to be entered in both places.
 */
#include "frame/GameGlobals.h"

int LanguageID = 0;
bool isIphone5 = false;
float btn_scaleY = 1.0f;
int I5_Height = 0;
int whichLevel = 0;

int SetHair = 0;
int SetEyeBall = 0;
int SetLips = 0;
int SetEyeLash = 0;
int SetEyeShadow = 0;
int SetBlush = 0;
int SetEyering = 0;
int SetNecless = 0;
int setDress = 0;
int setpurse = 0;
int setShoes = 0;

void clearChosenLook() {
    SetHair = SetEyeBall = SetLips = SetEyeLash = SetEyeShadow = SetBlush = 0;
    SetEyering = SetNecless = setDress = setpurse = setShoes = 0;
}

int music = 1;
int effects = 1;

bool isMultiLanguagePopupOpen = false;
float ScalePixels = 100.0f;
bool isShare = false;
bool isMainScreen = false;
engine::ValueMap towerPositions;

void resetGameGlobals() {
    LanguageID = 0;
    isIphone5 = false;
    btn_scaleY = 1.0f;
    I5_Height = 0;
    whichLevel = 0;
    clearChosenLook();
    music = 1;
    effects = 1;
    isMultiLanguagePopupOpen = false;
    ScalePixels = 100.0f;
    isShare = false;
    isMainScreen = false;
    towerPositions.clear();
}
