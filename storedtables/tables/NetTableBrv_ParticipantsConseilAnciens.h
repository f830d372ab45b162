#pragma once
// The people who sat on class councils in this product's bases before 20: the other participants
// ("AUTREPARTICIPANTCONSEIL") and the council presidents ("PRESIDENTCONSEILTLXAVANTBRIVEL"),
// each now a staff member (a president with PresidentConseil). Read only; every record becomes a
// staff member (found by name or made) as it is read, its old ident translated for the readers
// after it; after the whole base is read, each president is convoked, as mandatory, to the
// councils it presided (given by the older course reader).
//
//   TypeNetAutreParticipantConseilTLXAvant16 (below 16, 637 bytes) Ident, IdentCivilite u32 | Nom,
//     Prenom short 30 | Fonction short 16 | Adresse1..4 short 32 | CodePostal short 5 | IdentVille,
//     IdentPays u32 | EMail short 50 | Telephone, TelephonePortable short 20 | AvecSMS bool
//   TypeNetPresidentConseilTLXAvant1600 (below 16, 603 bytes) the same without Fonction
//   TypeNetParticipantConseilTLXAvantBrivel (16 up to below 20, both tables) Ident, IdentCivilite
//     u32 | Nom, Prenom, Fonction string | IdentCoordonnees u32
//
// A participant whose name is a president's (or a president whose name is a plain staff
// member's) is made anew, named "_" and the surname.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Personnel.h"

#include <map>
#include <set>

class TBaseXi;

// Old participant ident -> staff number.
class TConvertisseurPersonnelConseilsTLXAvantBrivel : public TTranslateurCardinal {
    TLX_CLASS(TConvertisseurPersonnelConseilsTLXAvantBrivel, TTranslateurCardinal)
public:
    explicit TConvertisseurPersonnelConseilsTLXAvantBrivel(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    virtual void InitialiserPersonnel(TypePersonnel& APersonnel);
    virtual TypeGenreFonctionPersonnel GenreFonctionACreer() = 0;
    // Whether a staff member of the same name cannot stand for the participant.
    virtual bool EstHomonymeIncompatible(const TypePersonnel& APersonnel) = 0;

    // The staff member standing for the participant, found or made; its number recorded for the
    // old ident (a second record of that ident raises EListError). The example staff go first.
    void Convertir(uint32_t AIdentAncien, const String& ANom, uint32_t ANumeroCoordonnees, uint32_t ANumeroCivilite,
                   const String& AFonction, const String& APrenom);

protected:
    TBaseXi* FBaseXi;

private:
    uint32_t Fonction(const String& ALibelle);
};

class TConvertisseurAutreParticipantConseilsTLXAvantBrivel : public TConvertisseurPersonnelConseilsTLXAvantBrivel {
    TLX_CLASS(TConvertisseurAutreParticipantConseilsTLXAvantBrivel, TConvertisseurPersonnelConseilsTLXAvantBrivel)
public:
    using TConvertisseurPersonnelConseilsTLXAvantBrivel::TConvertisseurPersonnelConseilsTLXAvantBrivel;
    TypeGenreFonctionPersonnel GenreFonctionACreer() override { return FP_Autre; }
    bool EstHomonymeIncompatible(const TypePersonnel& APersonnel) override { return APersonnel.PresidentConseil; }
};

class TConvertisseurPresidentsConseilsTLXAvantBrivel : public TConvertisseurPersonnelConseilsTLXAvantBrivel,
                                                       public virtual IConvertisseurPostLecture {
    TLX_CLASS(TConvertisseurPresidentsConseilsTLXAvantBrivel, TConvertisseurPersonnelConseilsTLXAvantBrivel)
    TLX_INTERFACES(IConvertisseurPostLecture)
public:
    using TConvertisseurPersonnelConseilsTLXAvantBrivel::TConvertisseurPersonnelConseilsTLXAvantBrivel;
    void InitialiserPersonnel(TypePersonnel& APersonnel) override;
    TypeGenreFonctionPersonnel GenreFonctionACreer() override { return FP_Direction; }
    bool EstHomonymeIncompatible(const TypePersonnel& APersonnel) override { return !APersonnel.PresidentConseil; }

    // The council of that old course was presided by that old president; nothing for 0.
    void AjouterConseil(uint32_t AIdentPresident, uint32_t AIdentCours);
    const std::map<uint32_t, std::set<uint32_t>>& Conseils() const { return FConseils; }
    // Each president still in the base gets a mandatory convocation to each of its councils.
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

private:
    std::map<uint32_t, std::set<uint32_t>> FConseils; // old president -> old courses
};

// The staff number of an old participant for the readers of other tables; 0 without the
// converter or translation.
uint32_t TraduireAutreParticipantConseilTLX(TNetXi* ANetTable, uint32_t AIdent);
uint32_t TraduirePresidentConseilTLX(TNetXi* ANetTable, uint32_t AIdent);

// Records ------------------------------------------------------------------------------------------

struct TypeParticipantConseilTLXAvantBrivel {
    uint32_t Ident;
};
TLX_RECORD(TypeParticipantConseilTLXAvantBrivel, Ident)

// Hold nothing: every record is converted and dropped.
class TXiAutreParticipantConseilTLXAvantBrivel : public TXiClientServeur<TypeParticipantConseilTLXAvantBrivel> {
    TLX_CLASS(TXiAutreParticipantConseilTLXAvantBrivel, TXiClientServeur<TypeParticipantConseilTLXAvantBrivel>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiAutreParticipantConseilTLXAvantBrivel; }
};
class TXiPresidentConseilTLXAvantBrivel : public TXiClientServeur<TypeParticipantConseilTLXAvantBrivel> {
    TLX_CLASS(TXiPresidentConseilTLXAvantBrivel, TXiClientServeur<TypeParticipantConseilTLXAvantBrivel>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiPresidentConseilTLXAvantBrivel; }
};

struct TypeNetAutreParticipantConseilTLXAvant16 {
    uint32_t Ident;
    uint32_t IdentCivilite;
    TypeChaineCourte30 Nom;
    TypeChaineCourte30 Prenom;
    TypeChaineCourte16 Fonction;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte5 CodePostal;
    uint32_t IdentVille;
    uint32_t IdentPays;
    TypeChaineCourte50 EMail;
    TypeChaineCourte20 Telephone;
    TypeChaineCourte20 TelephonePortable;
    bool AvecSMS;
};
TLX_RECORD(TypeNetAutreParticipantConseilTLXAvant16, Ident, IdentCivilite, Nom, Prenom, Fonction, Adresse1, Adresse2,
           Adresse3, Adresse4, CodePostal, IdentVille, IdentPays, EMail, Telephone, TelephonePortable, AvecSMS)

struct TypeNetPresidentConseilTLXAvant1600 {
    uint32_t Ident;
    uint32_t IdentCivilite;
    TypeChaineCourte30 Nom;
    TypeChaineCourte30 Prenom;
    TypeChaineCourte32 Adresse1;
    TypeChaineCourte32 Adresse2;
    TypeChaineCourte32 Adresse3;
    TypeChaineCourte32 Adresse4;
    TypeChaineCourte5 CodePostal;
    uint32_t IdentVille;
    uint32_t IdentPays;
    TypeChaineCourte50 EMail;
    TypeChaineCourte20 Telephone;
    TypeChaineCourte20 TelephonePortable;
    bool AvecSMS;
};
TLX_RECORD(TypeNetPresidentConseilTLXAvant1600, Ident, IdentCivilite, Nom, Prenom, Adresse1, Adresse2, Adresse3,
           Adresse4, CodePostal, IdentVille, IdentPays, EMail, Telephone, TelephonePortable, AvecSMS)

struct TypeNetParticipantConseilTLXAvantBrivel {
    uint32_t Ident;
    uint32_t IdentCivilite;
    String Nom;
    String Prenom;
    String Fonction;
    uint32_t IdentCoordonnees;
};
TLX_RECORD(TypeNetParticipantConseilTLXAvantBrivel, Ident, IdentCivilite, Nom, Prenom, Fonction, IdentCoordonnees)

#define TLX_NET_PARTICIPANT_CONSEIL(Classe, Stocke)                                                           \
    using Classe##_Base = TNetXiBrvTypeAncien<TypeParticipantConseilTLXAvantBrivel, Stocke>;                  \
    class Classe : public Classe##_Base {                                                                     \
        TLX_CLASS(Classe, Classe##_Base)                                                                      \
    public:                                                                                                   \
        using Classe##_Base::Classe##_Base;                                                                   \
        void StockeVersArticle(const Stocke& AStocke, TypeParticipantConseilTLXAvantBrivel& AArticle,         \
                               uint8_t AAction, ComPtr<IResultat>& AErreur) override;                         \
    };

TLX_NET_PARTICIPANT_CONSEIL(TNetAutreParticipantConseilTLXAvant1600, TypeNetAutreParticipantConseilTLXAvant16)
TLX_NET_PARTICIPANT_CONSEIL(TNetAutreParticipantConseilTLXAvantBrivel, TypeNetParticipantConseilTLXAvantBrivel)
TLX_NET_PARTICIPANT_CONSEIL(TNetPresidentConseilTLXAvant1600, TypeNetPresidentConseilTLXAvant1600)
TLX_NET_PARTICIPANT_CONSEIL(TNetPresidentConseilTLXAvantBRIVEL, TypeNetParticipantConseilTLXAvantBrivel)

class TInstanciateurAutreParticipantConseilAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

class TInstanciateurPresidentConseilTLXAvantBrivel {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
