#pragma once
// The postponements of punishment programmings: the new date, place of the grid, location and
// supervisors. A programming names its postponement.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/people/TableBrv_Eleve.h" // Type3Etats

#include <vector>

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;

struct TypeReportPunition {
    uint32_t Ident;
    TDateTime DateReport;
    uint32_t PlaceReport;
    uint32_t NumeroLieuDossier;
    uint32_t NumeroPersonnelSurveillant;
    uint32_t NumeroProfesseurSurveillant;
    Type3Etats Etat;
};
TLX_RECORD(TypeReportPunition, Ident, DateReport, PlaceReport, NumeroLieuDossier, NumeroPersonnelSurveillant,
           NumeroProfesseurSurveillant, Etat)

class TXiReportPunition_Base : public TXiClientServeur<TypeReportPunition> {
    TLX_CLASS(TXiReportPunition_Base, TXiClientServeur<TypeReportPunition>)
public:
    TXiReportPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeReportPunition>* IndexDatePlace;
    TIndexComparaison<TypeReportPunition>* IndexLieu;
    TIndexComparaison<TypeReportPunition>* IndexPersonnelSurveillant;
    TIndexComparaison<TypeReportPunition>* IndexProfesseurSurveillant;

protected:
    TXiLieuDossier* FLieux;
    TXiPersonnel* FPersonnels;
    TXiProfesseur* FProfesseurs;
};

class TXiReportPunition : public TXiReportPunition_Base {
    TLX_CLASS(TXiReportPunition, TXiReportPunition_Base)
public:
    using TXiReportPunition_Base::TXiReportPunition_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiReportPunition(FLieux, FPersonnels, FProfesseurs);
    }

    std::vector<uint32_t> ReportsDeLieu(uint32_t ANumero) {
        return NumerosParChamp(IndexLieu, &TypeReportPunition::NumeroLieuDossier, ANumero);
    }
    std::vector<uint32_t> ReportsDePersonnelSurveillant(uint32_t ANumero) {
        return NumerosParChamp(IndexPersonnelSurveillant, &TypeReportPunition::NumeroPersonnelSurveillant,
                               ANumero);
    }
    std::vector<uint32_t> ReportsDeProfesseurSurveillant(uint32_t ANumero) {
        return NumerosParChamp(IndexProfesseurSurveillant, &TypeReportPunition::NumeroProfesseurSurveillant,
                               ANumero);
    }
};
