#include "transport/users/OrdresBaseUtilisateurs.h"

#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "transport/EvenementsPointAcces.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/NetTablesUtilisateurs.h"

TLX_CLASS_IMPL(TCommandeReseauBaseUtilisateurs)
TLX_CLASS_IMPL(TCommandeRecupererBaseUtilisateurs)
TLX_CLASS_IMPL(TOrdreModificationBaseUtilisateurs)
TLX_CLASS_IMPL(TOrdreModificationUtilisateur)
TLX_CLASS_IMPL(TOrdreModificationGroupeUtilisateurs)
TLX_CLASS_IMPL(TOrdreModificationAffectationUtilisateur)
TLX_CLASS_IMPL(TOrdreModificationProfilServeur)

namespace {

// The unit's initialisation: a peer's orders of the user base can be read from the start.
struct TInitialisationOrdresBaseUtilisateurs {
    TInitialisationOrdresBaseUtilisateurs() {
        TCommandeRecupererBaseUtilisateurs::ClassInfo.DeclarerMetaInfoClasse();
        TOrdreModificationUtilisateur::ClassInfo.DeclarerMetaInfoClasse();
        TOrdreModificationGroupeUtilisateurs::ClassInfo.DeclarerMetaInfoClasse();
        TOrdreModificationAffectationUtilisateur::ClassInfo.DeclarerMetaInfoClasse();
        TOrdreModificationProfilServeur::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_initialisationOrdresBaseUtilisateurs;

// The user base of this program (the writer's for the idents it writes, the reader's for the
// numbers it reads); nil when it has none.
TBaseXiUtilisateurs* BaseUtilisateursLocale() {
    ComPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
    return gestion ? gestion->GetBaseXi() : nullptr;
}

uint32_t IdentLocalBU(TXiClientServeur_* (*ATable)(TBaseXiUtilisateurs&), uint32_t ANumero) {
    TBaseXiUtilisateurs* base = BaseUtilisateursLocale();
    return base && ANumero != 0 && ATable(*base)->Existe(ANumero) ? ATable(*base)->IdentDeNumero(ANumero) : 0;
}

uint32_t NumeroLocalBU(TXiClientServeur_* (*ATable)(TBaseXiUtilisateurs&), uint32_t AIdent) {
    TBaseXiUtilisateurs* base = BaseUtilisateursLocale();
    return base && AIdent != 0 ? ATable(*base)->NumeroDeIdent(AIdent) : 0;
}

TXiClientServeur_* TableRazeVerBU(TBaseXiUtilisateurs& B) {
    return B.RazeVer();
}
TXiClientServeur_* TableProfilsBU(TBaseXiUtilisateurs& B) {
    return B.Profils();
}
TXiClientServeur_* TableGroupesBU(TBaseXiUtilisateurs& B) {
    return B.Groupes();
}
TXiClientServeur_* TableUtilisateursBU(TBaseXiUtilisateurs& B) {
    return B.Utilisateurs();
}

uint32_t LireCardinalOrdre(IFormatter* AFormateur) {
    uint32_t v = 0;
    AFormateur->ReadCardinal(v);
    return v;
}
String LireChaineOrdre(IFormatter* AFormateur) {
    String v;
    AFormateur->ReadString(v);
    return v;
}
bool LireBooleenOrdre(IFormatter* AFormateur) {
    bool v = false;
    AFormateur->ReadBool(v);
    return v;
}
int32_t LireEntierOrdre(IFormatter* AFormateur) {
    int32_t v = 0;
    AFormateur->ReadInteger(v);
    return v;
}

// A change applied to a table without going through its persistence handler, whose steps the
// order runs itself (before and after the change).
class TSansGestionnaireOperations {
public:
    explicit TSansGestionnaireOperations(TXiClientServeur_* ATable) : FTable(ATable) {
        FTable->GetGestionnaireOperations(FGestionnaire);
        FTable->SetGestionnaireOperations(nullptr);
    }
    ~TSansGestionnaireOperations() { FTable->SetGestionnaireOperations(FGestionnaire.get()); }

private:
    TXiClientServeur_* FTable;
    ComPtr<IPersistanceXi> FGestionnaire;
};

// The change notification of each table (the endpoints' process-wide lists).
void NotifierChangementBU(TypeGenreModifBU AGenre, uint32_t AIdent, TXiUtilisateur* ATable) {
    NotifiersChangementUtilisateurs().Notifier(AGenre, AIdent, ATable);
}
void NotifierChangementBU(TypeGenreModifBU AGenre, uint32_t AIdent, TXiGroupeUtilisateurs* ATable) {
    NotifiersChangementGroupesUtilisateurs().Notifier(AGenre, AIdent, ATable);
}
void NotifierChangementBU(TypeGenreModifBU AGenre, uint32_t AIdent, TXiAffectationUtilisateur* ATable) {
    NotifiersChangementAffectationsUtilisateurs().Notifier(AGenre, AIdent, ATable);
}
void NotifierChangementBU(TypeGenreModifBU AGenre, uint32_t AIdent, TXiProfilServeur* ATable) {
    NotifiersChangementProfilsServeurs().Notifier(AGenre, AIdent, ATable);
}

// The steps of a modification order on the receiver's table: the before-change step, the
// creation (with the carried ident), modification or deletion, the after-change step (which
// saves the user base), then the application's callback. A receiver without user base, or
// without that stored table, ignores the order; a change the table refuses raises.
template <class T, class TTable>
void AppliquerModificationBU(const TOrdreModificationBaseUtilisateurs& AOrdre,
                             TNetXiBaseUtilisateurs* (*ANetTable)(TNetBaseUtilisateurs&),
                             TTable* (TBaseXiUtilisateurs::*ATable)() const, T& ARecord,
                             void (*AConserver)(const T& AActuel, T& ANouveau)) {
    ComPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
    TNetBaseUtilisateurs* net = gestion ? gestion->GetNetBase() : nullptr;
    TNetXiBaseUtilisateurs* netTable = net ? ANetTable(*net) : nullptr;
    if (!netTable || !net->BaseUtilisateurs() || AOrdre.Genre > GM_Suppression) return;
    TTable* table = (net->BaseUtilisateurs()->*ATable)();
    const int32_t genre = AOrdre.GenreModificationTable();
    const uint32_t numero = AOrdre.Genre == GM_Creation ? 0 : table->NumeroDeIdent(AOrdre.Ident);
    netTable->AvantOperation(genre, numero, &ARecord);
    if (AOrdre.Genre == GM_Creation) {
        ARecord.Ident = AOrdre.Ident;
        table->VerifierReferences(&ARecord);
        if (table->Inserer(&ARecord) == 0) throw EExceptionCreationImpossible(table);
        if (table->CompteurIdent() < ARecord.Ident) table->SetCompteurIdent(ARecord.Ident);
        NotifierChangementBU(AOrdre.Genre, AOrdre.Ident, table);
    } else if (numero != 0) {
        {
            TSansGestionnaireOperations sansGestionnaire(table);
            if (AOrdre.Genre == GM_Modification) {
                T actuel;
                table->LireArticle(numero, actuel);
                ARecord.Ident = AOrdre.Ident;
                AConserver(actuel, ARecord);
                table->Modifier(numero, &ARecord);
            } else {
                table->Supprimer(numero);
            }
        }
        NotifierChangementBU(AOrdre.Genre, AOrdre.Ident, table);
    }
    netTable->ApresOperation(genre, numero);
    if (TOrdreModificationBaseUtilisateurs::ChangementBaseUtilisateurs)
        TOrdreModificationBaseUtilisateurs::ChangementBaseUtilisateurs();
}

// What a row keeps of itself when a modification does not carry it.
template <class T>
void ConserverSynchroniseBU(const T& AActuel, T& ANouveau) {
    ANouveau.Synchronise = AActuel.Synchronise;
}
void ConserverGroupeBU(const TypeGroupeUtilisateurs& AActuel, TypeGroupeUtilisateurs& ANouveau) {
    ANouveau.Synchronise = AActuel.Synchronise;
    ANouveau.NumeroRazeVer = AActuel.NumeroRazeVer;
}

TNetXiBaseUtilisateurs* NetTableUtilisateursBU(TNetBaseUtilisateurs& N) {
    return N.NetUtilisateurs();
}
TNetXiBaseUtilisateurs* NetTableGroupesBU(TNetBaseUtilisateurs& N) {
    return N.NetGroupes();
}
TNetXiBaseUtilisateurs* NetTableAffectationsBU(TNetBaseUtilisateurs& N) {
    return N.NetAffectations();
}
TNetXiBaseUtilisateurs* NetTableProfilsBU(TNetBaseUtilisateurs& N) {
    return N.NetProfils();
}

} // namespace

// Fetching the user base ------------------------------------------------------------------------

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(bool AvecComptageReferences)
    : TCommandeReseauBaseUtilisateurs(AvecComptageReferences) {}

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(IInterlocuteur* AInterlocuteur,
                                                                       bool AProfilsSeulement)
    : TCommandeReseauBaseUtilisateurs(AInterlocuteur), ProfilsSeulement(AProfilsSeulement) {}

TCommandeRecupererBaseUtilisateurs::~TCommandeRecupererBaseUtilisateurs() = default;

TMemoryStream& TCommandeRecupererBaseUtilisateurs::Flux() {
    if (!FFlux) FFlux = std::make_unique<TMemoryStream>();
    return *FFlux;
}

void TCommandeRecupererBaseUtilisateurs::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    Flux().Clear();
    if (ComPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs())
        gestion->EcrireBaseDansFlux(&Flux(), ProfilsSeulement);
}

void TCommandeRecupererBaseUtilisateurs::TraiterAnnexe(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (ComPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs())
        gestion->LireBaseDepuisFlux(&Flux(), ProfilsSeulement);
}

void TCommandeRecupererBaseUtilisateurs::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseauBaseUtilisateurs::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteBool(ProfilsSeulement);
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserRequete(IFormatter* AFormateur,
                                                             TypeClasseFormatSerialisation AFormat) {
    TCommandeReseauBaseUtilisateurs::DeserialiserRequete(AFormateur, AFormat);
    ProfilsSeulement = LireBooleenOrdre(AFormateur);
}

void TCommandeRecupererBaseUtilisateurs::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseauBaseUtilisateurs::SerialiserReponse(AFormateur, AFormat);
    AFormateur->WriteBool(ProfilsSeulement);
    ComPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormateur);
    if (!binaire) throw EWriteError(rtl_messages::SWriteError);
    binaire->WriteStream(&Flux());
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserReponse(IFormatter* AFormateur,
                                                             TypeClasseFormatSerialisation AFormat) {
    TCommandeReseauBaseUtilisateurs::DeserialiserReponse(AFormateur, AFormat);
    ProfilsSeulement = LireBooleenOrdre(AFormateur);
    Flux().Clear();
    ComPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormateur);
    if (!binaire) throw EReadError(rtl_messages::SReadError);
    binaire->ReadStream(&Flux());
}

// Modification orders -------------------------------------------------------------------------------

TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs(bool AvecComptageReferences)
    : TCommandeReseau(AvecComptageReferences) {}

TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs(IInterlocuteur* AInterlocuteur, uint32_t AIdent,
                                                                       TypeGenreModifBU AGenre)
    : TCommandeReseau(AInterlocuteur), Genre(AGenre), Ident(AIdent) {
    FAvecReponse = false;
}

void TOrdreModificationBaseUtilisateurs::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}

void TOrdreModificationBaseUtilisateurs::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteInteger(int32_t(Genre));
    AFormateur->WriteCardinal(Ident);
    if (Genre != GM_Suppression) EcrireRecord(AFormateur);
}

void TOrdreModificationBaseUtilisateurs::DeserialiserRequete(IFormatter* AFormateur,
                                                             TypeClasseFormatSerialisation AFormat) {
    TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
    // Only the low byte of the kind counts; a kind that is none of the three changes nothing.
    Genre = TypeGenreModifBU(uint8_t(LireEntierOrdre(AFormateur)));
    Ident = LireCardinalOrdre(AFormateur);
    if (Genre != GM_Suppression) LireRecord(AFormateur);
}

void TOrdreModificationUtilisateur::EcrireRecord(IFormatter* F) {
    const TypeUtilisateur& u = Utilisateur;
    F->WriteCardinal(u.Ident);
    F->WriteString(u.Civilite);
    F->WriteString(u.Nom);
    F->WriteString(u.Prenom);
    F->WriteString(u.LoginUtilisateur.EnChaineHexa());
    F->WriteString(u.MotDePasse.EnChaineHexa());
    F->WriteBool(u.MDPModifiable);
    F->WriteBool(u.AdminPotentiel);
    F->WriteInteger(int32_t(u.GenreUtilisateur));
    F->WriteString(u.Email);
    F->WriteString(u.NumTelephoneFixe);
    F->WriteString(u.NumTelephonePortable);
    F->WriteString(u.IdentifiantLDAP);
    F->WriteString(u.IdentifiantCAS);
    F->WriteCardinal(IdentLocalBU(&TableRazeVerBU, u.NumeroRazeVer));
}

void TOrdreModificationUtilisateur::LireRecord(IFormatter* F) {
    TypeUtilisateur& u = Utilisateur;
    u = TypeUtilisateur{};
    u.Ident = LireCardinalOrdre(F);
    u.Civilite = LireChaineOrdre(F);
    u.Nom = LireChaineOrdre(F);
    u.Prenom = LireChaineOrdre(F);
    u.LoginUtilisateur.DeChaineHexa(LireChaineOrdre(F));
    u.MotDePasse.DeChaineHexa(LireChaineOrdre(F));
    u.MDPModifiable = LireBooleenOrdre(F);
    u.AdminPotentiel = LireBooleenOrdre(F);
    const uint32_t genre = uint32_t(LireEntierOrdre(F));
    if (genre > GU_Standard) throw EReadError(rtl_messages::SReadError);
    u.GenreUtilisateur = TypeGenreUtilisateur(genre);
    u.Email = LireChaineOrdre(F);
    u.NumTelephoneFixe = LireChaineOrdre(F);
    u.NumTelephonePortable = LireChaineOrdre(F);
    u.IdentifiantLDAP = LireChaineOrdre(F);
    u.IdentifiantCAS = LireChaineOrdre(F);
    u.NumeroRazeVer = NumeroLocalBU(&TableRazeVerBU, LireCardinalOrdre(F));
}

void TOrdreModificationUtilisateur::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    AppliquerModificationBU(*this, &NetTableUtilisateursBU, &TBaseXiUtilisateurs::Utilisateurs, Utilisateur,
                            &ConserverSynchroniseBU<TypeUtilisateur>);
}

void TOrdreModificationGroupeUtilisateurs::EcrireRecord(IFormatter* F) {
    const TypeGroupeUtilisateurs& g = Groupe;
    F->WriteCardinal(g.Ident);
    F->WriteString(g.Nom);
    F->WriteInteger(int32_t(g.Autorisations));
    F->Write(&g.Droits, TypeInfo<TBytes>());
    F->Write(&g.DroitsTlx, TypeInfo<TBytes>());
    F->WriteBool(g.DeconnexionAuto);
    F->WriteCardinal(g.DelaiDeconnexion);
}

void TOrdreModificationGroupeUtilisateurs::LireRecord(IFormatter* F) {
    TypeGroupeUtilisateurs& g = Groupe;
    g = TypeGroupeUtilisateurs{};
    g.Ident = LireCardinalOrdre(F);
    g.Nom = LireChaineOrdre(F);
    const uint32_t autorisations = uint32_t(LireEntierOrdre(F));
    if (autorisations > GA_Consult) throw EReadError(rtl_messages::SReadError);
    g.Autorisations = TypeGenreAutorisation(autorisations);
    F->Read(&g.Droits, TypeInfo<TBytes>());
    F->Read(&g.DroitsTlx, TypeInfo<TBytes>());
    g.DeconnexionAuto = LireBooleenOrdre(F);
    g.DelaiDeconnexion = LireCardinalOrdre(F);
}

void TOrdreModificationGroupeUtilisateurs::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    AppliquerModificationBU(*this, &NetTableGroupesBU, &TBaseXiUtilisateurs::Groupes, Groupe, &ConserverGroupeBU);
}

void TOrdreModificationAffectationUtilisateur::EcrireRecord(IFormatter* F) {
    const TypeAffectationUtilisateur& a = Affectation;
    F->WriteCardinal(a.Ident);
    F->WriteCardinal(IdentLocalBU(&TableProfilsBU, a.NumeroProfilServeur));
    F->WriteCardinal(IdentLocalBU(&TableGroupesBU, a.NumeroGroupeUtilisateurs));
    F->WriteCardinal(IdentLocalBU(&TableUtilisateursBU, a.NumeroUtilisateur));
}

void TOrdreModificationAffectationUtilisateur::LireRecord(IFormatter* F) {
    TypeAffectationUtilisateur& a = Affectation;
    a = TypeAffectationUtilisateur{};
    a.Ident = LireCardinalOrdre(F);
    a.NumeroProfilServeur = NumeroLocalBU(&TableProfilsBU, LireCardinalOrdre(F));
    a.NumeroGroupeUtilisateurs = NumeroLocalBU(&TableGroupesBU, LireCardinalOrdre(F));
    a.NumeroUtilisateur = NumeroLocalBU(&TableUtilisateursBU, LireCardinalOrdre(F));
}

void TOrdreModificationAffectationUtilisateur::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    AppliquerModificationBU(*this, &NetTableAffectationsBU, &TBaseXiUtilisateurs::Affectations, Affectation,
                            &ConserverSynchroniseBU<TypeAffectationUtilisateur>);
}

void TOrdreModificationProfilServeur::EcrireRecord(IFormatter* F) {
    const TypeProfilServeur& p = Profil;
    F->WriteCardinal(p.Ident);
    F->WriteString(p.Nom);
    F->WriteString(p.PortTcpEcoute);
    F->WriteString(p.BaseAssociee);
    F->WriteString(p.PosteHote);
    F->WriteCardinal(p.AdresseHote.Adresse);
    F->WriteWord(p.AdresseHote.Port);
    F->WriteBool(p.Charge);
    F->WriteBool(p.EnService);
    F->WriteBool(p.Iconifier);
    F->WriteBool(p.DemarrerEnService);
    F->WriteDateTime(p.HeureActivation);
}

void TOrdreModificationProfilServeur::LireRecord(IFormatter* F) {
    TypeProfilServeur& p = Profil;
    p = TypeProfilServeur{};
    p.Ident = LireCardinalOrdre(F);
    p.Nom = LireChaineOrdre(F);
    p.PortTcpEcoute = LireChaineOrdre(F);
    p.BaseAssociee = LireChaineOrdre(F);
    p.PosteHote = LireChaineOrdre(F);
    p.AdresseHote.Adresse = LireCardinalOrdre(F);
    F->ReadWord(p.AdresseHote.Port);
    p.Charge = LireBooleenOrdre(F);
    p.EnService = LireBooleenOrdre(F);
    p.Iconifier = LireBooleenOrdre(F);
    p.DemarrerEnService = LireBooleenOrdre(F);
    F->ReadDateTime(p.HeureActivation);
}

void TOrdreModificationProfilServeur::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    AppliquerModificationBU(*this, &NetTableProfilsBU, &TBaseXiUtilisateurs::Profils, Profil,
                            &ConserverSynchroniseBU<TypeProfilServeur>);
}
