#pragma once
// The stored tables that organise pupils' internships:
//
//   "TYPEDESTAGE"              Ident | OrigineCreation u8 | Libelle (the marks product before 20:
//                              Ident | Libelle short string of 255, the origin derived from it)
//   "SUJETDESTAGE"             Ident | Libelle (the marks product before 20: short string of 255)
//   "OFFREDESTAGE"             Ident | IdentEntreprise | IdentTypeDeStage | IdentSujetDeStage |
//                              SujetDetaille | Commentaire | Nombre i32 (the marks product before
//                              12: both texts as idents of its old text table)
//   "SESSIONDESTAGE"           Ident | Libelle | IdentTypeDeStage (the marks product before 20: a
//                              short string of 255 and the session's dates inside)
//   "SESSIONDESTAGEHISTORIQUE" Ident | Libelle | IdentTypeDeStage | Annee i32
//   "DATESSESSION"             Ident | IdentSession | DateDebut | DateFin (from 20 in every base)
//   "STAGE"                    Ident | IdentEleve | IdentSessionDeStage | IdentOffreDeStage |
//                              IdentEntreprise | IdentSujetDeStage | seven texts | SignatureConvention |
//                              DateInterruption | IdentSessionStageHistorique (older: a state whose
//                              interruption keeps the date; the marks product before 20 also kept
//                              the dates inside)
//   "DATESSTAGE"               Ident | IdentStage | DateDebut | DateFin
//   "SUIVISTAGE"               Ident | IdentStage | IdentObjetDossier | Date | IdentLieuDossier |
//                              Commentaire | IdentLettreType (FFFFFFFF: a free letter) | IdentSMSType |
//                              IdentMaitreDeStage | GenreIndividu u8 | IdentIndividu
//
// The dates an older session or internship kept inside go to the converters "DatesSessionDeStage"
// and "DatesStage", which make the rows of the date tables once the whole base is read.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_SessionDeStageHistorique.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/internships/TableBrv_SujetDeStage.h"
#include "tables/internships/TableBrv_TypeDeStage.h"

#include <map>


// TYPEDESTAGE ------------------------------------------------------------------------------------

struct TypeNetTypeDeStage {
    uint32_t Ident;
    TypeOrigineCreationTypeDeStage OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeNetTypeDeStage, Ident, OrigineCreation, Libelle)

struct TypeNetTypeDeStageVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte255 Libelle;
};
TLX_RECORD(TypeNetTypeDeStageVRTAvantBrivel, Ident, Libelle)

TLX_NET_XI_BRV_COURANT(TNetTypeDeStage, TypeTypeDeStage, TypeNetTypeDeStage)
TLX_NET_XI_BRV_ANCIEN(TNetTypeDeStageVRTAvantBrivel, TypeTypeDeStage, TypeNetTypeDeStageVRTAvantBrivel)

// The three predefined kinds, found or (unless only looking) made; "En entreprise" becomes the
// kind of new sessions.
class TGestionnaireArticlesInitiauxTypeDeStage : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxTypeDeStage, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurTypeDeStage {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// SUJETDESTAGE -----------------------------------------------------------------------------------

struct TypeNetSujetDeStage {
    uint32_t Ident;
    String Libelle;
};
TLX_RECORD(TypeNetSujetDeStage, Ident, Libelle)

struct TypeNetSujetDeStageVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte255 Libelle;
};
TLX_RECORD(TypeNetSujetDeStageVRTAvantBrivel, Ident, Libelle)

TLX_NET_XI_BRV_COURANT(TNetSujetDeStage, TypeSujetDeStage, TypeNetSujetDeStage)
TLX_NET_XI_BRV_ANCIEN(TNetSujetDeStageVRTAvantBrivel, TypeSujetDeStage, TypeNetSujetDeStageVRTAvantBrivel)

class TInstanciateurSujetDeStage {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// OFFREDESTAGE -----------------------------------------------------------------------------------

struct TypeNetOffreDeStage {
    uint32_t Ident;
    uint32_t IdentEntreprise;
    uint32_t IdentTypeDeStage;
    uint32_t IdentSujetDeStage;
    String SujetDetaille;
    String Commentaire;
    int32_t Nombre;
};
TLX_RECORD(TypeNetOffreDeStage, Ident, IdentEntreprise, IdentTypeDeStage, IdentSujetDeStage, SujetDetaille,
           Commentaire, Nombre)

struct TypeNetOffreDeStageVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEntreprise;
    uint32_t IdentTypeDeStage;
    uint32_t IdentSujetDeStage;
    uint32_t IdentSujetDetaille;
    uint32_t IdentCommentaire;
    int32_t Nombre;
};
TLX_RECORD(TypeNetOffreDeStageVRTAvant12_0_0, Ident, IdentEntreprise, IdentTypeDeStage, IdentSujetDeStage,
           IdentSujetDetaille, IdentCommentaire, Nombre)

TLX_NET_XI_BRV_COURANT(TNetOffreDeStage, TypeOffreDeStage, TypeNetOffreDeStage)
TLX_NET_XI_BRV_ANCIEN(TNetOffreDeStageVRTAvant12_0_0, TypeOffreDeStage, TypeNetOffreDeStageVRTAvant12_0_0)

class TInstanciateurOffreDeStage {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// SESSIONDESTAGE ---------------------------------------------------------------------------------

struct TypeNetSessionDeStage {
    uint32_t Ident;
    String Libelle;
    uint32_t IdentTypeDeStage;
};
TLX_RECORD(TypeNetSessionDeStage, Ident, Libelle, IdentTypeDeStage)

struct TypeNetSessionDeStageVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte255 Libelle;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t IdentTypeDeStage;
};
TLX_RECORD(TypeNetSessionDeStageVRTAvantBrivel, Ident, Libelle, DateDebut, DateFin, IdentTypeDeStage)

TLX_NET_XI_BRV_COURANT(TNetSessionDeStage, TypeSessionDeStage, TypeNetSessionDeStage)
TLX_NET_XI_BRV_ANCIEN(TNetSessionDeStageVRTAvantBrivel, TypeSessionDeStage, TypeNetSessionDeStageVRTAvantBrivel)

class TInstanciateurSessionDeStage {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// The dates older sessions or internships kept inside, by stored ident; once the base is read,
// one row of the date table per session or internship still there.
class TConvertisseurDatesStageAncien : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurDatesStageAncien, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    explicit TConvertisseurDatesStageAncien(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
    // A second recording for the same ident replaces the first.
    void MemoriserDates(uint32_t AIdent, TDateTime ADebut, TDateTime AFin) { FDates[AIdent] = {ADebut, AFin}; }
    const std::map<uint32_t, std::pair<TDateTime, TDateTime>>& Dates() const { return FDates; }

protected:
    TBaseXi* FBaseXi;
    std::map<uint32_t, std::pair<TDateTime, TDateTime>> FDates;
};

class TConvertisseurDatesSessionDeStageVRTAvantBrivel : public TConvertisseurDatesStageAncien {
    TLX_CLASS(TConvertisseurDatesSessionDeStageVRTAvantBrivel, TConvertisseurDatesStageAncien)
public:
    static constexpr const char16_t* Nom = u"DatesSessionDeStage";
    using TConvertisseurDatesStageAncien::TConvertisseurDatesStageAncien;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
};

class TConvertisseurDatesStageVRTAvantBrivel : public TConvertisseurDatesStageAncien {
    TLX_CLASS(TConvertisseurDatesStageVRTAvantBrivel, TConvertisseurDatesStageAncien)
public:
    static constexpr const char16_t* Nom = u"DatesStage";
    using TConvertisseurDatesStageAncien::TConvertisseurDatesStageAncien;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
};

// SESSIONDESTAGEHISTORIQUE -----------------------------------------------------------------------

struct TypeNetSessionDeStageHistorique {
    uint32_t Ident;
    String Libelle;
    uint32_t IdentTypeDeStage;
    int32_t Annee;
};
TLX_RECORD(TypeNetSessionDeStageHistorique, Ident, Libelle, IdentTypeDeStage, Annee)

TLX_NET_XI_BRV_COURANT(TNetSessionDeStageHistorique, TypeSessionDeStageHistorique, TypeNetSessionDeStageHistorique)

class TInstanciateurSessionDeStageHistorique {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// STAGE ------------------------------------------------------------------------------------------

struct TypeNetStage {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSessionDeStage;
    uint32_t IdentOffreDeStage;
    uint32_t IdentEntreprise;
    uint32_t IdentSujetDeStage;
    String SujetDetaille;
    String ModalitesConcertation;
    String Objectifs;
    String ActivitesPrevues;
    String CompetencesVisees;
    String ModalitesEvaluation;
    String Commentaire;
    bool SignatureConvention;
    TDateTime DateInterruption;
    uint32_t IdentSessionStageHistorique;
};
TLX_RECORD(TypeNetStage, Ident, IdentEleve, IdentSessionDeStage, IdentOffreDeStage, IdentEntreprise,
           IdentSujetDeStage, SujetDetaille, ModalitesConcertation, Objectifs, ActivitesPrevues, CompetencesVisees,
           ModalitesEvaluation, Commentaire, SignatureConvention, DateInterruption, IdentSessionStageHistorique)

struct TypeNetStageBrvAvant22_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSessionDeStage;
    uint32_t IdentOffreDeStage;
    uint32_t IdentEntreprise;
    uint32_t IdentSujetDeStage;
    String SujetDetaille;
    uint32_t Etat;
    bool SignatureConvention;
    TDateTime DateInterruption;
};
TLX_RECORD(TypeNetStageBrvAvant22_0_0, Ident, IdentEleve, IdentSessionDeStage, IdentOffreDeStage, IdentEntreprise,
           IdentSujetDeStage, SujetDetaille, Etat, SignatureConvention, DateInterruption)

struct TypeNetStageVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSessionDeStage;
    uint32_t IdentOffreDeStage;
    uint32_t IdentEntreprise;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t IdentSujetDeStage;
    String SujetDetaille;
    uint32_t Etat;
    bool SignatureConvention;
    TDateTime DateInterruption;
};
TLX_RECORD(TypeNetStageVRTAvantBrivel, Ident, IdentEleve, IdentSessionDeStage, IdentOffreDeStage, IdentEntreprise,
           DateDebut, DateFin, IdentSujetDeStage, SujetDetaille, Etat, SignatureConvention, DateInterruption)

struct TypeNetStageVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentSessionDeStage;
    uint32_t IdentOffreDeStage;
    uint32_t IdentEntreprise;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t IdentSujetDeStage;
    uint32_t IdentSujetDetaille;
    TypeEtatStage Etat;
    bool SignatureConvention;
    TDateTime DateInterruption;
};
TLX_RECORD(TypeNetStageVRTAvant12_0_0, Ident, IdentEleve, IdentSessionDeStage, IdentOffreDeStage, IdentEntreprise,
           DateDebut, DateFin, IdentSujetDeStage, IdentSujetDetaille, Etat, SignatureConvention, DateInterruption)

TLX_NET_XI_BRV_COURANT(TNetStage, TypeStage, TypeNetStage)
TLX_NET_XI_BRV_ANCIEN(TNetStageBrvAvant22_0_0, TypeStage, TypeNetStageBrvAvant22_0_0)
TLX_NET_XI_BRV_ANCIEN(TNetStageVRTAvantBrivel, TypeStage, TypeNetStageVRTAvantBrivel)
TLX_NET_XI_BRV_ANCIEN(TNetStageVRTAvant12_0_0, TypeStage, TypeNetStageVRTAvant12_0_0)

class TInstanciateurStage {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// DATESSESSION -----------------------------------------------------------------------------------

struct TypeNetDatesSession {
    uint32_t Ident;
    uint32_t IdentSession;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeNetDatesSession, Ident, IdentSession, DateDebut, DateFin)

TLX_NET_XI_BRV_COURANT(TNetDatesSession, TypeDatesSession, TypeNetDatesSession)

class TInstanciateurDatesSession {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// DATESSTAGE -------------------------------------------------------------------------------------

struct TypeNetDatesStage {
    uint32_t Ident;
    uint32_t IdentStage;
    TDateTime DateDebut;
    TDateTime DateFin;
};
TLX_RECORD(TypeNetDatesStage, Ident, IdentStage, DateDebut, DateFin)

TLX_NET_XI_BRV_COURANT(TNetDatesStage, TypeDatesStage, TypeNetDatesStage)

class TInstanciateurDatesStage {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// SUIVISTAGE -------------------------------------------------------------------------------------

struct TypeNetSuiviStage {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentObjetDossier;
    TDateTime Date;
    uint32_t IdentLieuDossier;
    String Commentaire;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    uint32_t IdentMaitreDeStage;
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
};
TLX_RECORD(TypeNetSuiviStage, Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier, Commentaire,
           IdentLettreType, IdentSMSType, IdentMaitreDeStage, GenreIndividu, IdentIndividu)

struct TypeNetSuiviStageBrvAvant22_0_0 {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentObjetDossier;
    TDateTime Date;
    uint32_t IdentLieuDossier;
    String Commentaire;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    uint32_t IdentMaitreDeStage;
};
TLX_RECORD(TypeNetSuiviStageBrvAvant22_0_0, Ident, IdentStage, IdentObjetDossier, Date, IdentLieuDossier,
           Commentaire, IdentLettreType, IdentSMSType, IdentMaitreDeStage)

struct TypeNetSuiviStageVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentStage;
    uint32_t IdentObjetDossier;
    TDateTime Date;
    uint32_t IdentLieuDossier;
    uint32_t IdentCommentaire;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    uint32_t IdentMaitreDeStage;
};
TLX_RECORD(TypeNetSuiviStageVRTAvant12_0_0, Ident, IdentEleve, IdentStage, IdentObjetDossier, Date,
           IdentLieuDossier, IdentCommentaire, IdentLettreType, IdentSMSType, IdentMaitreDeStage)

TLX_NET_XI_BRV_COURANT(TNetSuiviStage, TypeSuiviStage, TypeNetSuiviStage)
TLX_NET_XI_BRV_ANCIEN(TNetSuiviStageBrvAvant22_0_0, TypeSuiviStage, TypeNetSuiviStageBrvAvant22_0_0)
TLX_NET_XI_BRV_ANCIEN(TNetSuiviStageVRTAvant12_0_0, TypeSuiviStage, TypeNetSuiviStageVRTAvant12_0_0)

class TInstanciateurSuiviStage {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
