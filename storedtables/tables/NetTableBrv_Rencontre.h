#pragma once
// The stored parents' meeting sessions ("SESSIONRENCONTRE") and meetings ("RENCONTRE").
//
// SESSIONRENCONTRE
//   current         Ident u32 | Libelle string | Jour date | DebutSession, Duree u32 | IdentPeriode u32
//                   (obligatory) | DureeRencontreParDefaut, DureeInterRencontresProfesseurs,
//                   DureeInterRencontresResponsables u32 | DoublerDureeRencontreParDefaut,
//                   AvecCoursExceptionnels bool | ChoixMatiereRencontre u8 | ChoixClasseRencontre u8
//   TlxAvant2200    (any product below 22) no AvecCoursExceptionnels nor ChoixClasseRencontre
//   TlxAvantBrivel  (this product below 20) the label a short string of 25, neither choice
//
// RENCONTRE
//   current         Ident, IdentSessionRencontre, IdentEleve, IdentProfesseur u32 (obligatory) |
//                   IdentSalle u32 (always 0) | Place, Duree u32 | Etat u8 | MeilleurePlace u32 |
//                   NonUrgence i32 | VoeuEleve, VoeuProfesseur u8 | EstIndispensable, CreationManuelle bool
//   TlxAvant2200    (any product below 22) IdentClasse u32 after the pupil, not read
//   TlxAvantBrivel  (this product below 20) also IdentMatiere u32 after the room and
//                   MatiereModifieeParUtilisateur bool at the end: the subject becomes a
//                   meeting-subject link once the whole base is read

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"

#include <map>

struct TypeNetSessionRencontre {
    uint32_t Ident;
    String Libelle;
    TDateTime Jour;
    uint32_t DebutSession;
    uint32_t Duree;
    uint32_t IdentPeriode;
    uint32_t DureeRencontreParDefaut;
    uint32_t DureeInterRencontresProfesseurs;
    uint32_t DureeInterRencontresResponsables;
    bool DoublerDureeRencontreParDefaut;
    bool AvecCoursExceptionnels;
    TypeGenreChoixMatiereRencontre ChoixMatiereRencontre;
    TypeGenreChoixClasseRencontre ChoixClasseRencontre;
};
TLX_RECORD(TypeNetSessionRencontre, Ident, Libelle, Jour, DebutSession, Duree, IdentPeriode,
           DureeRencontreParDefaut, DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
           DoublerDureeRencontreParDefaut, AvecCoursExceptionnels, ChoixMatiereRencontre, ChoixClasseRencontre)

struct TypeNetSessionRencontreTlxAvant2200 {
    uint32_t Ident;
    String Libelle;
    TDateTime Jour;
    uint32_t DebutSession;
    uint32_t Duree;
    uint32_t IdentPeriode;
    uint32_t DureeRencontreParDefaut;
    uint32_t DureeInterRencontresProfesseurs;
    uint32_t DureeInterRencontresResponsables;
    bool DoublerDureeRencontreParDefaut;
    TypeGenreChoixMatiereRencontre ChoixMatiereRencontre;
};
TLX_RECORD(TypeNetSessionRencontreTlxAvant2200, Ident, Libelle, Jour, DebutSession, Duree, IdentPeriode,
           DureeRencontreParDefaut, DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
           DoublerDureeRencontreParDefaut, ChoixMatiereRencontre)

struct TypeNetSessionRencontreTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte25 Libelle;
    TDateTime Jour;
    uint32_t DebutSession;
    uint32_t Duree;
    uint32_t IdentPeriode;
    uint32_t DureeRencontreParDefaut;
    uint32_t DureeInterRencontresProfesseurs;
    uint32_t DureeInterRencontresResponsables;
    bool DoublerDureeRencontreParDefaut;
};
TLX_RECORD(TypeNetSessionRencontreTlxAvantBrivel, Ident, Libelle, Jour, DebutSession, Duree, IdentPeriode,
           DureeRencontreParDefaut, DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
           DoublerDureeRencontreParDefaut)

struct TypeNetRencontre {
    uint32_t Ident;
    uint32_t IdentSessionRencontre;
    uint32_t IdentEleve;
    uint32_t IdentProfesseur;
    uint32_t IdentSalle;
    uint32_t Place;
    uint32_t Duree;
    TypeEtatCours Etat;
    uint32_t MeilleurePlace;
    int32_t NonUrgence;
    TypeVoeuRencontre VoeuEleve;
    TypeVoeuRencontre VoeuProfesseur;
    bool EstIndispensable;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetRencontre, Ident, IdentSessionRencontre, IdentEleve, IdentProfesseur, IdentSalle, Place, Duree,
           Etat, MeilleurePlace, NonUrgence, VoeuEleve, VoeuProfesseur, EstIndispensable, CreationManuelle)

struct TypeNetRencontreTlxAvant2200 {
    uint32_t Ident;
    uint32_t IdentSessionRencontre;
    uint32_t IdentEleve;
    uint32_t IdentClasse;
    uint32_t IdentProfesseur;
    uint32_t IdentSalle;
    uint32_t Place;
    uint32_t Duree;
    TypeEtatCours Etat;
    uint32_t MeilleurePlace;
    int32_t NonUrgence;
    TypeVoeuRencontre VoeuEleve;
    TypeVoeuRencontre VoeuProfesseur;
    bool EstIndispensable;
    bool CreationManuelle;
};
TLX_RECORD(TypeNetRencontreTlxAvant2200, Ident, IdentSessionRencontre, IdentEleve, IdentClasse, IdentProfesseur,
           IdentSalle, Place, Duree, Etat, MeilleurePlace, NonUrgence, VoeuEleve, VoeuProfesseur, EstIndispensable,
           CreationManuelle)

struct TypeNetRencontreTlxAvantBrivel {
    uint32_t Ident;
    uint32_t IdentSessionRencontre;
    uint32_t IdentEleve;
    uint32_t IdentClasse;
    uint32_t IdentProfesseur;
    uint32_t IdentSalle;
    uint32_t IdentMatiere;
    uint32_t Place;
    uint32_t Duree;
    TypeEtatCours Etat;
    uint32_t MeilleurePlace;
    int32_t NonUrgence;
    TypeVoeuRencontre VoeuEleve;
    TypeVoeuRencontre VoeuProfesseur;
    bool EstIndispensable;
    bool CreationManuelle;
    bool MatiereModifieeParUtilisateur;
};
TLX_RECORD(TypeNetRencontreTlxAvantBrivel, Ident, IdentSessionRencontre, IdentEleve, IdentClasse,
           IdentProfesseur, IdentSalle, IdentMatiere, Place, Duree, Etat, MeilleurePlace, NonUrgence, VoeuEleve,
           VoeuProfesseur, EstIndispensable, CreationManuelle, MatiereModifieeParUtilisateur)

using TNetSessionRencontre_Base = TNetXiBrvType<TypeSessionRencontre, TypeNetSessionRencontre>;
using TNetSessionRencontreTlxAvant2200_Base =
    TNetXiBrvTypeAncien<TypeSessionRencontre, TypeNetSessionRencontreTlxAvant2200>;
using TNetSessionRencontreTlxAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeSessionRencontre, TypeNetSessionRencontreTlxAvantBrivel>;
using TNetRencontre_Base = TNetXiBrvType<TypeRencontre, TypeNetRencontre>;
using TNetRencontreTlxAvant2200_Base = TNetXiBrvTypeAncien<TypeRencontre, TypeNetRencontreTlxAvant2200>;
using TNetRencontreTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeRencontre, TypeNetRencontreTlxAvantBrivel>;

class TNetSessionRencontre : public TNetSessionRencontre_Base {
    TLX_CLASS(TNetSessionRencontre, TNetSessionRencontre_Base)
public:
    using TNetSessionRencontre_Base::TNetSessionRencontre_Base;
    void StockeVersArticle(const TypeNetSessionRencontre& AStocke, TypeSessionRencontre& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSessionRencontre& AArticle, TypeNetSessionRencontre& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSessionRencontreTlxAvant2200 : public TNetSessionRencontreTlxAvant2200_Base {
    TLX_CLASS(TNetSessionRencontreTlxAvant2200, TNetSessionRencontreTlxAvant2200_Base)
public:
    using TNetSessionRencontreTlxAvant2200_Base::TNetSessionRencontreTlxAvant2200_Base;
    void StockeVersArticle(const TypeNetSessionRencontreTlxAvant2200& AStocke, TypeSessionRencontre& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetSessionRencontreTlxAvantBrivel : public TNetSessionRencontreTlxAvantBrivel_Base {
    TLX_CLASS(TNetSessionRencontreTlxAvantBrivel, TNetSessionRencontreTlxAvantBrivel_Base)
public:
    using TNetSessionRencontreTlxAvantBrivel_Base::TNetSessionRencontreTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSessionRencontreTlxAvantBrivel& AStocke, TypeSessionRencontre& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetRencontre : public TNetRencontre_Base {
    TLX_CLASS(TNetRencontre, TNetRencontre_Base)
public:
    using TNetRencontre_Base::TNetRencontre_Base;
    void StockeVersArticle(const TypeNetRencontre& AStocke, TypeRencontre& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRencontre& AArticle, TypeNetRencontre& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetRencontreTlxAvant2200 : public TNetRencontreTlxAvant2200_Base {
    TLX_CLASS(TNetRencontreTlxAvant2200, TNetRencontreTlxAvant2200_Base)
public:
    using TNetRencontreTlxAvant2200_Base::TNetRencontreTlxAvant2200_Base;
    void StockeVersArticle(const TypeNetRencontreTlxAvant2200& AStocke, TypeRencontre& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRencontreTlxAvantBrivel : public TNetRencontreTlxAvantBrivel_Base {
    TLX_CLASS(TNetRencontreTlxAvantBrivel, TNetRencontreTlxAvantBrivel_Base)
public:
    using TNetRencontreTlxAvantBrivel_Base::TNetRencontreTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetRencontreTlxAvantBrivel& AStocke, TypeRencontre& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

// The subject link a meeting of an older base gets once the whole base is read: article numbers
// of subjects, the user's choice 0 when the user did not change the subject.
struct TypeNouvelleRelationRencontreMatiere {
    uint32_t NumeroMatiere;
    uint32_t NumeroMatiereUtilisateur;
};

// The links of older meetings are made through the meeting-subject service when the base's list
// holds it under its interface: the service lies above the stored tables, its unit installs the
// call. Without it (read before the services are made, or uninstalled) the table makes them.
using TypeCreationLienRencontreMatiere = void (*)(IInterface* AService, TypeRelationRencontreMatiere& ALien);
void InstallerCreationLienRencontreMatiere(TypeCreationLienRencontreMatiere ACreation);
inline constexpr TGUID IIDServiceLiensRencontreMatiereStocke = TGUID::Parse("{E354D3C8-B8D9-49DB-841B-736EA48D1B97}");

// Gathers the subjects of the meetings of this product's bases before 20, by the meeting's
// stored ident; after the whole base is read, each meeting still in the table gets its link.
class TConvertisseurRencontreMatiereTlxAvantBrivel : public TObjetInterfacable,
                                                     public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurRencontreMatiereTlxAvantBrivel, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    static constexpr const char16_t* Nom = u"RencontreMatiereAvantBrivel";
    explicit TConvertisseurRencontreMatiereTlxAvantBrivel(TBaseXi* ABaseXi)
        : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

    // A second link for the same meeting replaces the first.
    void Ajouter(uint32_t AIdentRencontre, const TypeNouvelleRelationRencontreMatiere& ALien) {
        FLiens[AIdentRencontre] = ALien;
    }
    const std::map<uint32_t, TypeNouvelleRelationRencontreMatiere>& Liens() const { return FLiens; }
    // The meeting of each link still in the base, with its link, by meeting number.
    std::vector<std::pair<uint32_t, TypeNouvelleRelationRencontreMatiere>> LiensDesRencontres() const;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    TBaseXi* FBaseXi;
    std::map<uint32_t, TypeNouvelleRelationRencontreMatiere> FLiens;
};

class TInstanciateurSessionRencontre {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurRencontre {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
