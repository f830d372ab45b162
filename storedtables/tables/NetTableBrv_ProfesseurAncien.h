#pragma once
// The teachers of early bases ("PROFESSEUR"), read only.
//
//   TypeNetProfesseurTlxAvant1600 (this product below 16): Ident u32 | Nom short 30 | Prenom
//     short 16 | AbreviationNom short 5 | Infos short 40 | EMail short 60 | NombreDOccurences,
//     IdentCivilite, IdentDiscipline u32 | NumeroIndividu short 10 | TravailEnDemiJournee bool |
//     QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu duration (8) | MaxHeuresParJour,
//     MaxHeuresMatin, MaxHeuresApresMidi u32 | MaxHeuresServices duration | MaxMatinsTravailles,
//     MaxApresMidisTravailles, JoursLibresGarantis, DemiJoursLibresGarantis, IdentStatut u32 |
//     RemplacantPotentiel bool | NombreHeuresP1 u32 | DateNaissance date | LieuNaissance short 30 |
//     Diplome short 60 | IdentEtablissementVS u32 | DureeComplementaireService duration |
//     Commentaire short 255 | NumeroInsee short 13 | DateEntreeEchelon date | NoteInspection
//     double | NomInspecteur short 60 | IdentMatierePref u32 | AccepteSMS bool |
//     JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
//     JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard u32 |
//     JoursConcernesDemiPension set of days (1)
//   TypeNetProfesseurVRTAvant12_0_0 (the marks product below 12): Ident, IdentAutorisation u32 |
//     Nom short 30 | Prenom short 16 | IdentCivilite, NumeroGeneration u32 | MotDePasse older
//     password (28) | MasquerMDP, Historique bool | IdentInfosProfesseur, IdentDiscipline u32
//
// An early teacher of this product carried its constraints, its e-mail and its inspector's
// name: reading it makes its constraint set, its address (when it had an e-mail or accepted
// text messages), its three logins and its inspector. A teacher of the marks product kept its
// password and its past-years flag, the rest in a teacher-information table that the reader of
// that older table fills (TXiInfosProfesseurVrtAvantBrivel): past teachers go to the teachers'
// history, current ones take their logins and information from that row (a login whose text
// starts with "1RAZ" is computed anew), a login of the teacher-side product with the old
// password, and a constraint set. Whatever cannot be made for one teacher is reported on it;
// the read goes on.

#include "data/settings/TypesCalculateur.h"
#include "foundation/crypto/LoginChiffre.h"
#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "storedtables/tables/NetTableBrv_Professeur.h"
#include "tables/people/TableBrv_Professeur.h"

struct TypeNetProfesseurTlxAvant1600 {
    uint32_t Ident;
    TypeChaineCourte30 Nom;
    TypeChaineCourte16 Prenom;
    TypeChaineCourte5 AbreviationNom;
    TypeChaineCourte40 Infos;
    TypeChaineCourte60 EMail;
    uint32_t NombreDOccurences;
    uint32_t IdentCivilite;
    uint32_t IdentDiscipline;
    TypeChaineCourte10 NumeroIndividu;
    bool TravailEnDemiJournee;
    TypeDuree QuotiteAnnuelle;
    TypeDuree QuotiteService;
    TypeDuree QuotiteServiceRendu;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    TypeDuree MaxHeuresServices;
    uint32_t MaxMatinsTravailles;
    uint32_t MaxApresMidisTravailles;
    uint32_t JoursLibresGarantis;
    uint32_t DemiJoursLibresGarantis;
    uint32_t IdentStatut;
    bool RemplacantPotentiel;
    uint32_t NombreHeuresP1;
    TDateTime DateNaissance;
    TypeChaineCourte30 LieuNaissance;
    TypeChaineCourte60 Diplome;
    uint32_t IdentEtablissementVS;
    TypeDuree DureeComplementaireService;
    TypeChaineCourte255 Commentaire;
    TypeChaineCourte13 NumeroInsee;
    TDateTime DateEntreeEchelon;
    double NoteInspection;
    TypeChaineCourte60 NomInspecteur;
    uint32_t IdentMatierePref;
    bool AccepteSMS;
    uint32_t JoursEcourtesAuPlusTotGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTard;
    TypeJoursSemaine JoursConcernesDemiPension;
};
TLX_RECORD(TypeNetProfesseurTlxAvant1600, Ident, Nom, Prenom, AbreviationNom, Infos, EMail, NombreDOccurences,
           IdentCivilite, IdentDiscipline, NumeroIndividu, TravailEnDemiJournee, QuotiteAnnuelle, QuotiteService,
           QuotiteServiceRendu, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi, MaxHeuresServices,
           MaxMatinsTravailles, MaxApresMidisTravailles, JoursLibresGarantis, DemiJoursLibresGarantis, IdentStatut,
           RemplacantPotentiel, NombreHeuresP1, DateNaissance, LieuNaissance, Diplome, IdentEtablissementVS,
           DureeComplementaireService, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection, NomInspecteur,
           IdentMatierePref, AccepteSMS, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
           JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)

struct TypeNetProfesseurVRTAvant12_0_0 {
    uint32_t Ident;
    uint32_t IdentAutorisation;
    TypeChaineCourte30 Nom;
    TypeChaineCourte16 Prenom;
    uint32_t IdentCivilite;
    uint32_t NumeroGeneration;
    TypeMotDePasseChiffreV1 MotDePasse;
    bool MasquerMDP;
    bool Historique;
    uint32_t IdentInfosProfesseur;
    uint32_t IdentDiscipline;
};
TLX_RECORD(TypeNetProfesseurVRTAvant12_0_0, Ident, IdentAutorisation, Nom, Prenom, IdentCivilite, NumeroGeneration,
           MotDePasse, MasquerMDP, Historique, IdentInfosProfesseur, IdentDiscipline)

// A teacher-information row of the marks product's bases below 12, as the reader of that older
// table leaves it (article numbers of this base).
struct TypeInfosProfesseurVrtAvantBrivel {
    uint32_t Ident;
    uint32_t NumeroAuthentifiant;
    uint32_t NumeroAuthentifiantENT;
    uint32_t NumeroAuthentifiantCAS;
    uint32_t NumeroCoordonnees;
    String NUMEN;
    String ParametresInternet;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParents;
    bool ConsultationCDTAutorisee;
    String CodeProfesseur;
    TDateTime DateDerniereTentativeAuthentification;
    TypeTentativesConnexion TentativeConnexionCompteAvecEchec;
};
TLX_RECORD(TypeInfosProfesseurVrtAvantBrivel, Ident, NumeroAuthentifiant, NumeroAuthentifiantENT,
           NumeroAuthentifiantCAS, NumeroCoordonnees, NUMEN, ParametresInternet, DestinataireInfosGenerales,
           DestinataireInfosParents, ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
           TentativeConnexionCompteAvecEchec)

// Present only while such a base is read, when its reader added it to the base.
class TXiInfosProfesseurVrtAvantBrivel : public TXiClientServeur<TypeInfosProfesseurVrtAvantBrivel> {
    TLX_CLASS(TXiInfosProfesseurVrtAvantBrivel, TXiClientServeur<TypeInfosProfesseurVrtAvantBrivel>)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiInfosProfesseurVrtAvantBrivel; }
};

using TNetProfesseurTlxAvant1600_Base = TNetXiBrvTypeAncien<TypeProfesseur, TypeNetProfesseurTlxAvant1600>;
using TNetProfesseurVRTAvant12_0_0_Base = TNetXiBrvTypeAncien<TypeProfesseur, TypeNetProfesseurVRTAvant12_0_0>;

class TNetProfesseurTlxAvant1600 : public TNetProfesseurTlxAvant1600_Base, public TAvecEtablissementVS {
    TLX_CLASS(TNetProfesseurTlxAvant1600, TNetProfesseurTlxAvant1600_Base)
public:
    using TNetProfesseurTlxAvant1600_Base::TNetProfesseurTlxAvant1600_Base;
    // The predefined teacher profiles exist before the first teacher is read.
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetProfesseurTlxAvant1600& AStocke, TypeProfesseur& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetProfesseurVRTAvant12_0_0 : public TNetProfesseurVRTAvant12_0_0_Base {
    TLX_CLASS(TNetProfesseurVRTAvant12_0_0, TNetProfesseurVRTAvant12_0_0_Base)
public:
    using TNetProfesseurVRTAvant12_0_0_Base::TNetProfesseurVRTAvant12_0_0_Base;
    // The predefined statuses exist before the first teacher is read.
    void TraitementComplementaire(ComPtr<IResultat>& AResultat) override;
    void StockeVersArticle(const TypeNetProfesseurVRTAvant12_0_0& AStocke, TypeProfesseur& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

namespace professeurs_anciens_messages {
inline constexpr const char16_t* SPbConversion = u"Pb conversion base";
inline constexpr const char16_t* SInfosNonRecuperees = u"Récupération des données infos Professeur non faites";
inline constexpr const char16_t* SKelvoraImpossible = u"Créetion de AuthentifiantKelvora imposssible";
inline constexpr const char16_t* SContrainteImpossible = u"Erreur de création de la contrainte professeur";
inline constexpr const char16_t* SHistoriqueImpossible = u"Création du professeur historique impossible : %s";
inline constexpr const char16_t* SLoginRAZImpossible = u"Nouvel identifiant impossible : %s";
} // namespace professeurs_anciens_messages
