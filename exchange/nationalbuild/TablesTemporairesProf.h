#pragma once
// What the national structure files bring about teachers that the mirror tables have no room for:
// three in-memory tables that live for one import (created when the files start to be transferred,
// freed when the import ends, whatever its outcome). The teacher step of the build reads them;
// the structure readers fill them through the tables' ordinary creation and modification.
//
//     CreerTablesTemporairesProf();
//     TypeInfosProfTemp cle{};  cle.NumeroProfGEP = prof;
//     if (ChercherInfosProf(cle)) ...                       // cle now holds the row
//     LibererTablesTemporairesProf();

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "data/xi/XiTypes.h"

#include <cstdint>
#include <vector>

// One per mirror teacher.
struct TypeInfosProfTemp {
    uint32_t NumeroProfGEP;
    String NomJeuneFille;
    String Adresse1;
    String Adresse2;
    String Tel1;
    String Tel2;
    String CodePostal;
    uint32_t Numeroville; // a town of the base
    TypeSupport Support;
    String NomDisciplineGEP; // the discipline's label in the national files
    uint32_t CodeGrade;      // the key of the grade table
    uint32_t NumeroNatureSupport;
    uint32_t NumeroEchelon;
    uint32_t NumeroModaliteAffectation;
    uint32_t NumeroModaliteService;
    uint32_t NumeroFonction;
    TypeDuree Apport;
    double DateGrade;
    double DateInspection;
    double DateAffectation;
    double DateNaissance;
};
TLX_RECORD(TypeInfosProfTemp, NumeroProfGEP, NomJeuneFille, Adresse1, Adresse2, Tel1, Tel2, CodePostal,
           Numeroville, Support, NomDisciplineGEP, CodeGrade, NumeroNatureSupport, NumeroEchelon,
           NumeroModaliteAffectation, NumeroModaliteService, NumeroFonction, Apport, DateGrade,
           DateInspection, DateAffectation, DateNaissance)

// The hours a mirror teacher gives to one additional teaching hour kind.
struct TypeRelProfAHETemp {
    uint32_t NumeroProfGEP;
    uint32_t NumeroAHE;
    TypeDuree Duree;
};
TLX_RECORD(TypeRelProfAHETemp, NumeroProfGEP, NumeroAHE, Duree)

struct TypeGradeProfTemp {
    String Libelle;
    uint32_t Code;
};
TLX_RECORD(TypeGradeProfTemp, Libelle, Code)

class TXiInfosProfTemp : public TXiClientServeur<TypeInfosProfTemp> {
    TLX_CLASS(TXiInfosProfTemp, TXiClientServeur<TypeInfosProfTemp>)
public:
    TXiInfosProfTemp();
    TIndexComparaison<TypeInfosProfTemp>* IndexProf; // unique
};

class TXiRelProfAHETemp : public TXiClientServeur<TypeRelProfAHETemp> {
    TLX_CLASS(TXiRelProfAHETemp, TXiClientServeur<TypeRelProfAHETemp>)
public:
    TXiRelProfAHETemp();
    TIndexComparaison<TypeRelProfAHETemp>* IndexProfAHE;
};

class TXiGradeProfTemp : public TXiClientServeur<TypeGradeProfTemp> {
    TLX_CLASS(TXiGradeProfTemp, TXiClientServeur<TypeGradeProfTemp>)
public:
    TXiGradeProfTemp();
    TIndexComparaison<TypeGradeProfTemp>* IndexCode;
};

// The tables of the import in progress; nil outside an import.
TXiInfosProfTemp* XiInfosProfTemp();
TXiRelProfAHETemp* XiRelProfAHETemp();
TXiGradeProfTemp* XiGradeProfTemp();

// Frees the tables left by an earlier import, then makes the three.
void CreerTablesTemporairesProf();
void LibererTablesTemporairesProf();

// The row of the key's teacher (grade code), read into the key; 0 when none or outside an import.
uint32_t ChercherInfosProf(TypeInfosProfTemp& ACle);
uint32_t ChercherGradeProf(TypeGradeProfTemp& ACle);
// Every row of the key's teacher, in the order of their hour kinds; the first read into the key.
std::vector<uint32_t> ArticlesRelProfAHE(TypeRelProfAHETemp& ACle);
