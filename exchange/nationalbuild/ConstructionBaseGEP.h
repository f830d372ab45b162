#pragma once
// The build of a base's structure from the national data in its mirror tables (a new base from
// the structure files, or the structure of a further establishment), its steps in their order:
// disciplines, subjects, modalities, teachers, classes, MEF, the classes' MEF, the subjects' MEF,
// the pupils, their guardians and links, then the subject-MEF durations adjusted to the national
// services. The course marks are buffered over the whole build (released whatever happens); the
// resources' overlaps and the class-subject links are brought up to date at its end. The caller sets the run's mode first.

class TBaseXiBrv;

void ConstruireBaseDepuisGEP(TBaseXiBrv* ABase);
