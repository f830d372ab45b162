#pragma once
// The status of a course in the older stored layouts of courses (one byte), and today's status
// it stands for: normal, cancelled, substitution and study hall keep their meaning; a byte no
// status has is a normal course. No old status is a class council.

#include "data/valuetypes/EnumerationsCours.h"

enum TypeOldStatutCours : uint8_t { CoursNormal, CoursAnnule, CoursRemplacement, CoursPermanence };
TLX_ENUM(TypeOldStatutCours, CoursNormal, CoursAnnule, CoursRemplacement, CoursPermanence)

TypeStatutCours StatutCoursDepuisOldStatut(TypeOldStatutCours AStatut);
