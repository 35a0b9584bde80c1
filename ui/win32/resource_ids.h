// Resource numbers of the Windows program (daubwise.rc), shared by the
// resource script and the code. Plain #defines: windres reads this file too.
#pragma once

#define IDI_DAUBWISE 128
#define IDM_MAIN_MENU 128
#define IDM_TRAY_MENU 129
#define IDD_ABOUT 100
#define IDD_OPTIONS 132
#define IDA_MAIN 200
#define IDI_BROWSE 137
#define IDI_TEST_SOUND 138
#define IDS_ABOUT_DAUBWISE 101
#define IDS_PLAY_SPEED_FORMAT 57665

// Menu commands (app/command_ids.h gives the same numbers to the controller).
#define IDC_PROGRAM_OPTIONS 32771
#define IDC_REQUEST_FEATURE 32772
#define IDC_TEACH_THE_GAME 32843
#define IDC_ROOMS_PLACEHOLDER 50000
#define IDC_ABOUT 57664
#define IDC_WEBSITE 32839
#define IDC_INSTRUCTIONS 32840
#define IDC_BUG_REPORT 32842
#define IDC_TRAY_RESTORE 61728
#define IDC_TRAY_EXIT 57665

// Program Options dialog controls.
#define IDC_ALWAYS_ON_TOP 1015
#define IDC_ALWAYS_HINT 1016
#define IDC_MINIMIZE_TO_TRAY 1017
#define IDC_ALWAYS_PLAY_AGAIN 1018
#define IDC_PLAY_SOUND 1020
#define IDC_SOUND_FILE 1021
#define IDC_TEST_SOUND 1022
#define IDC_BROWSE_SOUND 1023
#define IDC_PLAY_TIME 1024
#define IDC_PLAY_SPEED 1025
#define IDC_PLAY_SPEED_GROUP 1034
#define IDC_DEFAULTS 1014

// About box controls.
#define IDC_WEBSITE_LINK 1039
#define IDC_CONTACT_LINK 1040
#define IDC_WARNING_NOTICE 1037
#define IDC_TRADEMARK_NOTICE 999
#define IDC_MAKER_NOTICE 1041

// Teaching panel controls.
#define IDC_TEACH_INSTRUCTION 1101
#define IDC_TEACH_COUNT 1102
#define IDC_TEACH_LEARNED_LABEL 1103
#define IDC_TEACH_LEARNED 1104
#define IDC_TEACH_MISSING_LABEL 1105
#define IDC_TEACH_MISSING 1106
#define IDC_TEACH_QUESTION_BOX 1107
#define IDC_TEACH_PICTURE 1108
#define IDC_TEACH_QUESTION 1109
#define IDC_TEACH_ANSWER 1110
#define IDC_TEACH_ANSWER_BUTTON 1111
#define IDC_TEACH_DONE 1112
