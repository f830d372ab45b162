#pragma once
// The stored attendance of pupils and the absences of resources: pupils' absences
// ("ABSENCEELEVE"), lateness ("RETARD"), boarding-school absences ("ABSENCEINTERNAT"), missed
// meals ("ABSENCEREPAS"), the canteen's daily counts ("CONTROLEDEMIPENSION"), exemptions
// ("DISPENSE"), the follow-up of absences and lateness ("SUIVIABSENCERETARD") and the absences
// of resources ("ABSENCERESSOURCE"). The absences in the administration's exchange format
// ("ABSENCEFORMATGEP") are in NetTableBrv_AbsenceFormatGEP.h, the time slots of absence entry
// in NetTableBrv_Sequences.h.
//
// Older layouts: the marks product before 20 (VRTAvantBrivel: short strings, "selected" flags
// for the sendings, an establishment number dropped; before 12 the follow-ups' older genre),
// before 22 (no reporting, no justification; lateness without punishment), this product
// before 16 (resource absences without memo). A settled absence of an older layout is seen by
// school life.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"

// Pupils' absences ---------------------------------------------------------------------------

struct TypeNetAbsenceEleve {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    int32_t DemiJourneesBulletin;
    bool CauseSante;
    bool MotifRecevable;
    bool HorsEtablissement;
    bool Reglee;
    bool VuVieScolaire;
    uint32_t IdentLettreType;
    uint32_t IdentLettreTypeEntreprise;
    TDateTime DateEcheance;
    bool EnvoyerLettre;
    bool EnvoyerLettreEntreprise;
    uint32_t IdentSMSType;
    bool EnvoyerSMS;
    uint32_t IdentProfesseur;
    TypeGenreSignalementAbsence StatutSignalement;
    TDate DTSignalementFamille;
    TDate DTSignalementAcademie;
    String Justification;
};
TLX_RECORD(TypeNetAbsenceEleve, Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif, DemiJourneesBulletin, CauseSante,
           MotifRecevable, HorsEtablissement, Reglee, VuVieScolaire, IdentLettreType, IdentLettreTypeEntreprise,
           DateEcheance, EnvoyerLettre, EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS, IdentProfesseur,
           StatutSignalement, DTSignalementFamille, DTSignalementAcademie, Justification)

struct TypeNetAbsenceEleveBrvAvant22_0_0 {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    int32_t DemiJourneesBulletin;
    bool CauseSante;
    bool MotifRecevable;
    bool HorsEtablissement;
    bool Reglee;
    uint32_t IdentLettreType;
    uint32_t IdentLettreTypeEntreprise;
    TDateTime DateEcheance;
    bool EnvoyerLettre;
    bool EnvoyerLettreEntreprise;
    uint32_t IdentSMSType;
    bool EnvoyerSMS;
    uint32_t IdentProfesseur;
};
TLX_RECORD(TypeNetAbsenceEleveBrvAvant22_0_0, Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif,
           DemiJourneesBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee, IdentLettreType,
           IdentLettreTypeEntreprise, DateEcheance, EnvoyerLettre, EnvoyerLettreEntreprise, IdentSMSType, EnvoyerSMS,
           IdentProfesseur)

struct TypeNetAbsenceEleveVRTAvantBrivel {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    uint32_t DemiJourneesBulletin;
    bool CauseSante;
    bool MotifRecevable;
    bool HorsEtablissement;
    bool Reglee;
    uint32_t IdentLettreType;
    TDateTime DateEcheance;
    bool Selectionnee;
    uint32_t IdentSMSType;
    bool SMSSelectionne;
    TypeChaineCourte8 NumeroRNE;
    uint32_t IdentProfesseur;
    uint32_t IdentLettreTypeEntreprise;
    bool SelectionneeEntreprise;
};
TLX_RECORD(TypeNetAbsenceEleveVRTAvantBrivel, Ident, PlaceDebut, PlaceFin, IdentEleve, IdentMotif,
           DemiJourneesBulletin, CauseSante, MotifRecevable, HorsEtablissement, Reglee, IdentLettreType, DateEcheance,
           Selectionnee, IdentSMSType, SMSSelectionne, NumeroRNE, IdentProfesseur, IdentLettreTypeEntreprise,
           SelectionneeEntreprise)

using TNetAbsenceEleve_Base = TNetXiBrvType<TypeAbsenceEleve, TypeNetAbsenceEleve>;
using TNetAbsenceEleveBrvAvant22_0_0_Base = TNetXiBrvTypeAncien<TypeAbsenceEleve, TypeNetAbsenceEleveBrvAvant22_0_0>;
using TNetAbsenceEleveVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeAbsenceEleve, TypeNetAbsenceEleveVRTAvantBrivel>;

class TNetAbsenceEleve : public TNetAbsenceEleve_Base {
    TLX_CLASS(TNetAbsenceEleve, TNetAbsenceEleve_Base)
public:
    using TNetAbsenceEleve_Base::TNetAbsenceEleve_Base;
    void StockeVersArticle(const TypeNetAbsenceEleve& AStocke, TypeAbsenceEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAbsenceEleve& AArticle, TypeNetAbsenceEleve& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetAbsenceEleveBrvAvant22_0_0 : public TNetAbsenceEleveBrvAvant22_0_0_Base {
    TLX_CLASS(TNetAbsenceEleveBrvAvant22_0_0, TNetAbsenceEleveBrvAvant22_0_0_Base)
public:
    using TNetAbsenceEleveBrvAvant22_0_0_Base::TNetAbsenceEleveBrvAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetAbsenceEleveBrvAvant22_0_0& AStocke, TypeAbsenceEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetAbsenceEleveVRTAvantBrivel : public TNetAbsenceEleveVRTAvantBrivel_Base {
    TLX_CLASS(TNetAbsenceEleveVRTAvantBrivel, TNetAbsenceEleveVRTAvantBrivel_Base)
public:
    using TNetAbsenceEleveVRTAvantBrivel_Base::TNetAbsenceEleveVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetAbsenceEleveVRTAvantBrivel& AStocke, TypeAbsenceEleve& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAbsenceEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Lateness -----------------------------------------------------------------------------------

struct TypeNetRetard {
    uint32_t Ident;
    uint32_t Place;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    bool Regle;
    uint32_t IdentLettreType;
    bool EnvoyerLettre;
    uint32_t IdentLettreTypeEntreprise;
    bool EnvoyerLettreEntreprise;
    TDateTime DateEcheance;
    uint32_t IdentSMSType;
    bool EnvoyerSMS;
    uint32_t Duree;
    uint32_t IdentProfesseur;
    String Justification;
    uint32_t IdentPunition;
};
TLX_RECORD(TypeNetRetard, Ident, Place, IdentEleve, IdentMotif, Regle, IdentLettreType, EnvoyerLettre,
           IdentLettreTypeEntreprise, EnvoyerLettreEntreprise, DateEcheance, IdentSMSType, EnvoyerSMS, Duree,
           IdentProfesseur, Justification, IdentPunition)

struct TypeNetRetardBrvAvant22_0_0 {
    uint32_t Ident;
    uint32_t Place;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    bool Regle;
    uint32_t IdentLettreType;
    TDateTime DateEcheance;
    bool EnvoyerLettre;
    uint32_t IdentSMSType;
    bool EnvoyerSMS;
    uint32_t Duree;
    uint32_t IdentProfesseur;
    uint32_t IdentLettreTypeEntreprise;
    bool EnvoyerLettreEntreprise;
};
TLX_RECORD(TypeNetRetardBrvAvant22_0_0, Ident, Place, IdentEleve, IdentMotif, Regle, IdentLettreType, DateEcheance,
           EnvoyerLettre, IdentSMSType, EnvoyerSMS, Duree, IdentProfesseur, IdentLettreTypeEntreprise,
           EnvoyerLettreEntreprise)

struct TypeNetRetardVRTAvantBrivel {
    uint32_t Ident;
    uint32_t Place;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    bool Regle;
    uint32_t IdentLettreType;
    TDateTime DateEcheance;
    bool Selectionne;
    uint32_t IdentSMSType;
    bool SMSSelectionne;
    TypeChaineCourte8 NumeroRNE;
    uint32_t Duree;
    uint32_t IdentProfesseur;
    uint32_t IdentLettreTypeEntreprise;
    bool SelectionneEntreprise;
};
TLX_RECORD(TypeNetRetardVRTAvantBrivel, Ident, Place, IdentEleve, IdentMotif, Regle, IdentLettreType, DateEcheance,
           Selectionne, IdentSMSType, SMSSelectionne, NumeroRNE, Duree, IdentProfesseur, IdentLettreTypeEntreprise,
           SelectionneEntreprise)

using TNetRetard_Base = TNetXiBrvType<TypeRetard, TypeNetRetard>;
using TNetRetardBrvAvant22_0_0_Base = TNetXiBrvTypeAncien<TypeRetard, TypeNetRetardBrvAvant22_0_0>;
using TNetRetardVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeRetard, TypeNetRetardVRTAvantBrivel>;

class TNetRetard : public TNetRetard_Base {
    TLX_CLASS(TNetRetard, TNetRetard_Base)
public:
    using TNetRetard_Base::TNetRetard_Base;
    void StockeVersArticle(const TypeNetRetard& AStocke, TypeRetard& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRetard& AArticle, TypeNetRetard& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRetardBrvAvant22_0_0 : public TNetRetardBrvAvant22_0_0_Base {
    TLX_CLASS(TNetRetardBrvAvant22_0_0, TNetRetardBrvAvant22_0_0_Base)
public:
    using TNetRetardBrvAvant22_0_0_Base::TNetRetardBrvAvant22_0_0_Base;
    void StockeVersArticle(const TypeNetRetardBrvAvant22_0_0& AStocke, TypeRetard& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRetardVRTAvantBrivel : public TNetRetardVRTAvantBrivel_Base {
    TLX_CLASS(TNetRetardVRTAvantBrivel, TNetRetardVRTAvantBrivel_Base)
public:
    using TNetRetardVRTAvantBrivel_Base::TNetRetardVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRetardVRTAvantBrivel& AStocke, TypeRetard& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRetard {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Boarding-school absences, missed meals, canteen counts -------------------------------------

struct TypeNetAbsenceInternat {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMotif;
    TDateTime DateDebut;
    TDateTime DateFin;
    bool Reglee;
    uint32_t IdentLettreType;
    TDateTime DateEcheance;
    bool EnvoyerLettre;
    uint32_t IdentSMSType;
    bool EnvoyerSMS;
};
TLX_RECORD(TypeNetAbsenceInternat, Ident, IdentEleve, IdentMotif, DateDebut, DateFin, Reglee, IdentLettreType,
           DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS)

using TNetAbsenceInternat_Base = TNetXiBrvType<TypeAbsenceInternat, TypeNetAbsenceInternat>;

class TNetAbsenceInternat : public TNetAbsenceInternat_Base {
    TLX_CLASS(TNetAbsenceInternat, TNetAbsenceInternat_Base)
public:
    using TNetAbsenceInternat_Base::TNetAbsenceInternat_Base;
    void StockeVersArticle(const TypeNetAbsenceInternat& AStocke, TypeAbsenceInternat& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAbsenceInternat& AArticle, TypeNetAbsenceInternat& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAbsenceInternat {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetAbsenceRepas {
    uint32_t Ident;
    uint32_t IdentEleve;
    TDateTime DateRepas;
    TypeGenreAbsenceRepas GenreAbsenceRepas;
    bool Reglee;
    uint32_t IdentLettreType;
    TDateTime DateEcheance;
    bool EnvoyerLettre;
    uint32_t IdentSMSType;
    bool EnvoyerSMS;
};
TLX_RECORD(TypeNetAbsenceRepas, Ident, IdentEleve, DateRepas, GenreAbsenceRepas, Reglee, IdentLettreType,
           DateEcheance, EnvoyerLettre, IdentSMSType, EnvoyerSMS)

using TNetAbsenceRepas_Base = TNetXiBrvType<TypeAbsenceRepas, TypeNetAbsenceRepas>;

class TNetAbsenceRepas : public TNetAbsenceRepas_Base {
    TLX_CLASS(TNetAbsenceRepas, TNetAbsenceRepas_Base)
public:
    using TNetAbsenceRepas_Base::TNetAbsenceRepas_Base;
    void StockeVersArticle(const TypeNetAbsenceRepas& AStocke, TypeAbsenceRepas& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAbsenceRepas& AArticle, TypeNetAbsenceRepas& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAbsenceRepas {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

using TypeNetControleDemiPension = TypeControleDemiPension;
using TNetControleDemiPension_Base = TNetXiBrvType<TypeControleDemiPension, TypeNetControleDemiPension>;

class TNetControleDemiPension : public TNetControleDemiPension_Base {
    TLX_CLASS(TNetControleDemiPension, TNetControleDemiPension_Base)
public:
    using TNetControleDemiPension_Base::TNetControleDemiPension_Base;
    void StockeVersArticle(const TypeNetControleDemiPension& AStocke, TypeControleDemiPension& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeControleDemiPension& AArticle, TypeNetControleDemiPension& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurControleDemiPension {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Exemptions ---------------------------------------------------------------------------------

template <class SCommentaire>
struct TypeNetDispense_ {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMatiere;
    TDateTime DateDebut;
    TDateTime DateFin;
    SCommentaire Commentaire;
};
using TypeNetDispense = TypeNetDispense_<String>;
using TypeNetDispenseVrtAvantBrivel = TypeNetDispense_<TypeChaineCourte40>;
TLX_RECORD(TypeNetDispense, Ident, IdentEleve, IdentMatiere, DateDebut, DateFin, Commentaire)
TLX_RECORD(TypeNetDispenseVrtAvantBrivel, Ident, IdentEleve, IdentMatiere, DateDebut, DateFin, Commentaire)

using TNetDispense_Base = TNetXiBrvType<TypeDispense, TypeNetDispense>;
using TNetDispenseVrtAvantBrivel_Base = TNetXiBrvTypeAncien<TypeDispense, TypeNetDispenseVrtAvantBrivel>;

class TNetDispense : public TNetDispense_Base {
    TLX_CLASS(TNetDispense, TNetDispense_Base)
public:
    using TNetDispense_Base::TNetDispense_Base;
    void StockeVersArticle(const TypeNetDispense& AStocke, TypeDispense& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeDispense& AArticle, TypeNetDispense& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetDispenseVrtAvantBrivel : public TNetDispenseVrtAvantBrivel_Base {
    TLX_CLASS(TNetDispenseVrtAvantBrivel, TNetDispenseVrtAvantBrivel_Base)
public:
    using TNetDispenseVrtAvantBrivel_Base::TNetDispenseVrtAvantBrivel_Base;
    void StockeVersArticle(const TypeNetDispenseVrtAvantBrivel& AStocke, TypeDispense& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurDispense {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Follow-up of absences and lateness ---------------------------------------------------------

struct TypeNetEchange {
    uint32_t IdentMedia;
    uint32_t IdentPersonnel;
    TDateTime Date;
    String Interlocuteur;
};
TLX_RECORD(TypeNetEchange, IdentMedia, IdentPersonnel, Date, Interlocuteur)

// The genre word is the current genre's ordinal, or (GenreSuivi of the marks product before
// 20) the older one: 1 lateness, 3 missed meal, 4 boarding-school absence, else an absence.
struct TypeNetSuiviAbsenceRetard {
    uint32_t Ident;
    uint32_t IdentRessource;
    String NomModeleCourrier;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    uint16_t GenreAbsenceRetard;
    String Commentaire;
    bool Deploye;
    bool PublicationWeb;
    TypeNetEchange Envoi;
    TypeNetEchange Reponse;
    String NomFichier;
};
TLX_RECORD(TypeNetSuiviAbsenceRetard, Ident, IdentRessource, NomModeleCourrier, IdentLettreType, IdentSMSType,
           GenreAbsenceRetard, Commentaire, Deploye, PublicationWeb, Envoi, Reponse, NomFichier)

struct TypeNetSuivisVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentRessource;
    String NomModeleCourrier;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    uint16_t GenreSuivi;
    String Commentaire;
    bool Deploye;
    bool PublicationWeb;
    TypeNetEchange Envoi;
    TypeNetEchange Reponse;
    String NomFichier;
};
TLX_RECORD(TypeNetSuivisVRTAvantBrivel, Ident, IdentRessource, NomModeleCourrier, IdentLettreType, IdentSMSType,
           GenreSuivi, Commentaire, Deploye, PublicationWeb, Envoi, Reponse, NomFichier)

using TypeNetEchangeVRTAvant12 = TypeNetEchange;
struct TypeNetSuivisVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentRessource;
    String NomModeleCourrier;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    uint16_t GenreSuivi;
    String Commentaire;
    bool Deploye;
    bool PublicationWeb;
    TypeNetEchangeVRTAvant12 Envoi;
    TypeNetEchangeVRTAvant12 Reponse;
    String NomFichier;
};
TLX_RECORD(TypeNetSuivisVRTAvant12_0_0, Ident, IdentRessource, NomModeleCourrier, IdentLettreType, IdentSMSType,
           GenreSuivi, Commentaire, Deploye, PublicationWeb, Envoi, Reponse, NomFichier)

using TNetSuiviAbsenceRetard_Base = TNetXiBrvType<TypeSuiviAbsenceRetard, TypeNetSuiviAbsenceRetard>;
using TNetSuivisVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeSuiviAbsenceRetard, TypeNetSuivisVRTAvantBrivel>;
using TNetSuivisVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeSuiviAbsenceRetard, TypeNetSuivisVRTAvant12_0_0>;

class TNetSuiviAbsenceRetard : public TNetSuiviAbsenceRetard_Base {
    TLX_CLASS(TNetSuiviAbsenceRetard, TNetSuiviAbsenceRetard_Base)
public:
    using TNetSuiviAbsenceRetard_Base::TNetSuiviAbsenceRetard_Base;
    void StockeVersArticle(const TypeNetSuiviAbsenceRetard& AStocke, TypeSuiviAbsenceRetard& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSuiviAbsenceRetard& AArticle, TypeNetSuiviAbsenceRetard& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSuivisVRTAvantBrivel : public TNetSuivisVRTAvantBrivel_Base {
    TLX_CLASS(TNetSuivisVRTAvantBrivel, TNetSuivisVRTAvantBrivel_Base)
public:
    using TNetSuivisVRTAvantBrivel_Base::TNetSuivisVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSuivisVRTAvantBrivel& AStocke, TypeSuiviAbsenceRetard& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetSuivisVRTAvant12_0_0 : public TNetSuivisVRTAvant12_0_0_Base {
    TLX_CLASS(TNetSuivisVRTAvant12_0_0, TNetSuivisVRTAvant12_0_0_Base)
public:
    using TNetSuivisVRTAvant12_0_0_Base::TNetSuivisVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetSuivisVRTAvant12_0_0& AStocke, TypeSuiviAbsenceRetard& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSuiviAbsenceRetard {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Absences of resources ----------------------------------------------------------------------

// The resource kind is kept as its byte: a kind beyond rooms names no table.
struct TypeNetAbsenceRessource {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t IdentMotif;
    uint8_t GenreRessource;
    uint32_t IdentRessource;
    String MemoAbsence;
};
TLX_RECORD(TypeNetAbsenceRessource, Ident, PlaceDebut, PlaceFin, IdentMotif, GenreRessource, IdentRessource,
           MemoAbsence)

struct TypeNetAbsenceTlxAvant1600 {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t IdentMotif;
    uint8_t GenreRessource;
    uint32_t IdentRessource;
};
TLX_RECORD(TypeNetAbsenceTlxAvant1600, Ident, PlaceDebut, PlaceFin, IdentMotif, GenreRessource, IdentRessource)

struct TypeNetVRTAbsenceRessourceAvantBrivel {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t IdentMotif;
    uint32_t IdentProfesseur;
};
TLX_RECORD(TypeNetVRTAbsenceRessourceAvantBrivel, Ident, PlaceDebut, PlaceFin, IdentMotif, IdentProfesseur)

using TNetAbsenceRessource_Base = TNetXiBrvType<TypeAbsenceRessource, TypeNetAbsenceRessource>;
using TNetAbsenceTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeAbsenceRessource, TypeNetAbsenceTlxAvant1600>;
using TNetVrtAbsenceRessourceAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeAbsenceRessource, TypeNetVRTAbsenceRessourceAvantBrivel>;

class TNetAbsenceRessource : public TNetAbsenceRessource_Base {
    TLX_CLASS(TNetAbsenceRessource, TNetAbsenceRessource_Base)
public:
    using TNetAbsenceRessource_Base::TNetAbsenceRessource_Base;
    void StockeVersArticle(const TypeNetAbsenceRessource& AStocke, TypeAbsenceRessource& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeAbsenceRessource& AArticle, TypeNetAbsenceRessource& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetAbsenceTlxAvant1600 : public TNetAbsenceTlxAvant1600_Base {
    TLX_CLASS(TNetAbsenceTlxAvant1600, TNetAbsenceTlxAvant1600_Base)
public:
    using TNetAbsenceTlxAvant1600_Base::TNetAbsenceTlxAvant1600_Base;
    void StockeVersArticle(const TypeNetAbsenceTlxAvant1600& AStocke, TypeAbsenceRessource& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetVrtAbsenceRessourceAvantBrivel : public TNetVrtAbsenceRessourceAvantBrivel_Base {
    TLX_CLASS(TNetVrtAbsenceRessourceAvantBrivel, TNetVrtAbsenceRessourceAvantBrivel_Base)
public:
    using TNetVrtAbsenceRessourceAvantBrivel_Base::TNetVrtAbsenceRessourceAvantBrivel_Base;
    void StockeVersArticle(const TypeNetVRTAbsenceRessourceAvantBrivel& AStocke, TypeAbsenceRessource& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurAbsenceRessource {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
