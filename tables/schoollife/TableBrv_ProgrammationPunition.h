#pragma once
// The programmings of punishments: when and where a punishment is carried out, under whose
// supervision, for how long, whether it was done, and its postponement.

#include "data/valuetypes/Duree.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/people/TableBrv_Eleve.h" // Type3Etats

#include <vector>

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiPunition;
class TXiReportPunition;

struct TypeProgrammationPunition {
    uint32_t Ident;
    uint32_t NumeroPunition;
    TDateTime DateExecution;
    uint32_t PlaceExecution;
    TypeDuree DureeExecution;
    uint32_t NumeroLieuDossier;
    uint32_t NumeroPersonnelSurveillant;
    uint32_t NumeroProfesseurSurveillant;
    TDateTime DateRealisation;
    Type3Etats Etat;
    String Commentaire;
    uint32_t NumeroReportPunition; // 0 for none
};
TLX_RECORD(TypeProgrammationPunition, Ident, NumeroPunition, DateExecution, PlaceExecution, DureeExecution,
           NumeroLieuDossier, NumeroPersonnelSurveillant, NumeroProfesseurSurveillant, DateRealisation, Etat,
           Commentaire, NumeroReportPunition)

class TXiProgrammationPunition_Base : public TXiClientServeur<TypeProgrammationPunition> {
    TLX_CLASS(TXiProgrammationPunition_Base, TXiClientServeur<TypeProgrammationPunition>)
public:
    TXiProgrammationPunition_Base(TXiLieuDossier* ALieux, TXiPersonnel* APersonnels,
                                  TXiProfesseur* AProfesseurs, TXiPunition* APunitions,
                                  TXiReportPunition* AReports);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeProgrammationPunition>* IndexPunitionDatePlace;
    TIndexComparaison<TypeProgrammationPunition>* IndexLieu;
    TIndexComparaison<TypeProgrammationPunition>* IndexPersonnelSurveillant;
    TIndexComparaison<TypeProgrammationPunition>* IndexProfesseurSurveillant;
    TIndexComparaison<TypeProgrammationPunition>* IndexReport;

protected:
    TXiLieuDossier* FLieux;
    TXiPersonnel* FPersonnels;
    TXiProfesseur* FProfesseurs;
    TXiPunition* FPunitions;
    TXiReportPunition* FReports;
};

class TXiProgrammationPunition : public TXiProgrammationPunition_Base {
    TLX_CLASS(TXiProgrammationPunition, TXiProgrammationPunition_Base)
public:
    using TXiProgrammationPunition_Base::TXiProgrammationPunition_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiProgrammationPunition(FLieux, FPersonnels, FProfesseurs, FPunitions, FReports);
    }

    // By date, then place.
    std::vector<uint32_t> ProgrammationsDePunition(uint32_t ANumero) {
        return NumerosParChamp(IndexPunitionDatePlace, &TypeProgrammationPunition::NumeroPunition, ANumero);
    }
    std::vector<uint32_t> ProgrammationsDeLieu(uint32_t ANumero) {
        return NumerosParChamp(IndexLieu, &TypeProgrammationPunition::NumeroLieuDossier, ANumero);
    }
    std::vector<uint32_t> ProgrammationsDePersonnelSurveillant(uint32_t ANumero) {
        return NumerosParChamp(IndexPersonnelSurveillant,
                               &TypeProgrammationPunition::NumeroPersonnelSurveillant, ANumero);
    }
    std::vector<uint32_t> ProgrammationsDeProfesseurSurveillant(uint32_t ANumero) {
        return NumerosParChamp(IndexProfesseurSurveillant,
                               &TypeProgrammationPunition::NumeroProfesseurSurveillant, ANumero);
    }
    std::vector<uint32_t> ProgrammationsDeReport(uint32_t ANumero) {
        return NumerosParChamp(IndexReport, &TypeProgrammationPunition::NumeroReportPunition, ANumero);
    }
    // The punishment's programming when it has exactly one, else 0; APlusieurs when it has more.
    uint32_t ProgrammationUniqueDePunition(uint32_t ANumeroPunition, bool& APlusieurs);
};
