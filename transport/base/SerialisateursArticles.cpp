#include "transport/base/SerialisateursArticles.h"

#include "data/persistence/NetXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/text/ChainesRessources.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

TLX_CLASS_IMPL(TSerialisateurParametreCardinal)
TLX_CLASS_IMPL(TSerialisateurNumeroArticle)
TLX_CLASS_IMPL(TSerialisateurNumeroEtGenreArticle)

TLX_RESOURCESTRING(SerialisateursArticles, RS_ArticleSansTable, u"Le paramètre article %s de la méthode %s n'a pas de table")
TLX_RESOURCESTRING(SerialisateursArticles, RS_ArticleTaille, u"Le paramètre %s de la méthode %s n'est pas un numéro d'article")
TLX_RESOURCESTRING(SerialisateursArticles, RS_ArticleMethodeInconnue, u"Méthode \"%s\" inconnue du service %s")
TLX_RESOURCESTRING(SerialisateursArticles, RS_ArticleGenreInvalide, u"Le genre %s de la méthode %s ne peut choisir une table")
TLX_RESOURCESTRING(SerialisateursArticles, RS_ArticleGenreHorsAppel, u"Le genre de l'article n'est connu que pendant un appel")
TLX_RESOURCESTRING(SerialisateursArticles, RS_ArticleTableSansNom, u"La table %s n'a pas de nom stocké")

namespace {

constexpr const char16_t* SSansTableSerialisateurArticle = u"Le sérialisateur %s n'a pas de table";

// Every serialiser class is readable from a serialised service descriptor.
struct TDeclarationSerialisateursArticles {
    TDeclarationSerialisateursArticles() {
        TSerialisateurNumeroArticle::ClassInfo.DeclarerMetaInfoClasse();
        TSerialisateurNumeroEtGenreArticle::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarationSerialisateursArticles;

// The stored name of a table: its persistence handler's (its net table's); empty when it has
// none.
String NomStockeOuVideArticles(TXiClientServeur_* ATable) {
    ComPtr<IPersistanceXi> persistance;
    if (ATable) ATable->GetGestionnaireOperations(persistance);
    return persistance ? persistance->GetNom() : String();
}

// The same for a description, which cannot do without it.
String NomStockeArticles(TXiClientServeur_* ATable) {
    String nom = NomStockeOuVideArticles(ATable);
    if (nom.empty())
        throw EWriteError(Format(LoadResString(RS_ArticleTableSansNom), ATable ? ATable->ClassName() : String(u"nil")));
    return nom;
}

// The table of the stored block of that name in the reading formatter's context; null for an
// empty name.
TXiClientServeur_* TableStockeeArticles(IFormatter* AFormateur, const String& ANom) {
    if (ANom.empty()) return nullptr;
    ComPtr<IContexteSerialisation> contexte = AFormateur->GetContexte();
    if (!contexte) throw EReadError(rtl_messages::SReadError);
    auto* netXi = dynamic_cast<TNetXi*>(contexte->GetObjet(ANom));
    if (!netXi || !netXi->Table()) throw EReadError(rtl_messages::SReadError);
    return netXi->Table();
}

void TracerNomArticles(IFormatter* AFormateur, const char16_t* ASection, const String& ANom) {
    AFormateur->BeginWriteSection(ASection);
    AFormateur->WriteString(ANom);
    AFormateur->EndWriteSection();
}

std::unique_ptr<TInfoParametreServiceInvocable> CopieInfoArticles(const TInfoParametreServiceInvocable& AInfo) {
    auto copie = std::make_unique<TInfoParametreServiceInvocable>(AInfo.FNom, AInfo.FModes, AInfo.FSerialisateur.get());
    copie->FOffset = AInfo.FOffset;
    copie->FOffsetMemoire = AInfo.FOffsetMemoire;
    copie->FNePasLibererLaValeur = AInfo.FNePasLibererLaValeur;
    copie->FPlusieursParametres = AInfo.FPlusieursParametres;
    return copie;
}

TInfoMethodeServiceInvocable* MethodeArticles(IInfoServiceInvocable* AInfo, const String& AMethode) {
    TInfoMethodeServiceInvocable* methode = AInfo->GetInfoMethodeDeNom(AMethode);
    if (!methode) {
        String service;
        AInfo->GetNomService(service);
        throw Exception(Format(LoadResString(RS_ArticleMethodeInconnue), AMethode, service));
    }
    return methode;
}

// Whether the descriptor holds raw values (ordinals) of one of the sizes.
bool EstOrdinalArticles(const TInfoParametreServiceInvocable* AInfo, std::initializer_list<int32_t> ATailles) {
    ISerialisateurParametre* serialisateur = AInfo->FSerialisateur.get();
    if (!serialisateur || (!ObjetDe<TSerialisateurParametreRaw>(serialisateur) &&
                           !ObjetDe<TSerialisateurParametreCardinal>(serialisateur)))
        return false;
    return std::find(ATailles.begin(), ATailles.end(), serialisateur->TailleMemoire()) != ATailles.end();
}

// The descriptor of the article parameter, checked to hold a Cardinal.
TInfoParametreServiceInvocable* ParametreArticle(TInfoMethodeServiceInvocable* AMethode, const String& AParametre) {
    TInfoParametreServiceInvocable* parametre = AMethode->GetInfoParametre(AParametre);
    if (!EstOrdinalArticles(parametre, {4}))
        throw Exception(Format(LoadResString(RS_ArticleTaille), AParametre, AMethode->FNom));
    return parametre;
}

} // namespace

// TSerialisateurParametreCardinal ----------------------------------------------------------------

TSerialisateurParametreCardinal::TSerialisateurParametreCardinal(bool AvecComptageReferences)
    : TSerialisateurParametre(AvecComptageReferences) {
    SetTypeValeur(TOperationsValeur::De<uint32_t>(), sizeof(uint32_t));
}

void TSerialisateurParametreCardinal::CopierMemoire(const void* ASource, void* ADestination, bool) {
    *static_cast<uint32_t*>(ADestination) = *static_cast<const uint32_t*>(ASource);
}

void TSerialisateurParametreCardinal::ReinitialiserMemoire(void* AValeur, bool) {
    *static_cast<uint32_t*>(AValeur) = 0;
}

// TSerialisateurNumeroArticle ---------------------------------------------------------------------

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TXiClientServeur_* ATable)
    : TSerialisateurParametreCardinal(true), FTable(ATable) {}

void TSerialisateurNumeroArticle::EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool) {
    if (!FTable) throw EInvalidOperation(Format(SSansTableSerialisateurArticle, ClassName()));
    AFormateur->WriteCardinal(FTable->IdentDeNumeroVerifie(*static_cast<const uint32_t*>(AValeur)));
}

void TSerialisateurNumeroArticle::LireValeur(void* AValeur, IFormatter* AFormateur, bool) {
    if (!FTable) throw EInvalidOperation(Format(SSansTableSerialisateurArticle, ClassName()));
    uint32_t ident = 0;
    AFormateur->ReadCardinal(ident);
    *static_cast<uint32_t*>(AValeur) = FTable->NumeroDeIdentVerifie(ident);
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteString(NomStockeArticles(FTable));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    String nom;
    AFormateur->ReadString(nom);
    FTable = TableStockeeArticles(AFormateur, nom);
    if (!FTable) throw EReadError(rtl_messages::SReadError);
}

void TSerialisateurNumeroArticle::TracerElements(IFormatter* AFormateur) {
    TracerNomArticles(AFormateur, u"NomTable", NomStockeOuVideArticles(FTable));
}

// TSerialisateurNumeroEtGenreArticle -------------------------------------------------------------

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(
    const std::vector<TInfoParametreServiceInvocable*>& AInfoGenre, std::vector<TXiClientServeur_*> ATables)
    : TSerialisateurParametreCardinal(true), FTables(std::move(ATables)) {
    // Of the aggregates that lead to the genre only the names and places count; their own
    // serialisers may hold this one again (a record holding both genre and article), which would
    // make an endless description: they keep raw bytes of their size instead.
    for (TInfoParametreServiceInvocable* info : AInfoGenre) {
        FInfoGenre.FInfoParametres.push_back(CopieInfoArticles(*info));
        if (FInfoGenre.Nombre() > 1) {
            const int32_t taille = info->TailleMemoireEx();
            FInfoGenre.FInfoParametres.back()->FSerialisateur =
                ComPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(taille, size_t(taille)));
        }
    }
}

uint32_t TSerialisateurNumeroEtGenreArticle::GenreDeLAppel() const {
    const TPorteeCadreAppel* portee = TPorteeCadreAppel::Courante();
    if (!portee || FInfoGenre.Nombre() == 0) throw EInvalidOperation(LoadResString(RS_ArticleGenreHorsAppel));
    // The outermost descriptor is a parameter of the call, the others fields inside it.
    auto* adresse = static_cast<const uint8_t*>(portee->AdresseParametre(FInfoGenre[FInfoGenre.Nombre() - 1]->FNom));
    if (!adresse) throw EInvalidOperation(LoadResString(RS_ArticleGenreHorsAppel));
    for (int32_t i = FInfoGenre.Nombre() - 2; i >= 0; --i) adresse += FInfoGenre[i]->FOffsetMemoire;
    switch (FInfoGenre[0]->TailleMemoireEx()) {
    case 1:
        return *adresse;
    case 2: {
        uint16_t genre = 0;
        std::memcpy(&genre, adresse, sizeof genre);
        return genre;
    }
    case 4: {
        uint32_t genre = 0;
        std::memcpy(&genre, adresse, sizeof genre);
        return genre;
    }
    default:
        throw EInvalidOperation(LoadResString(RS_ArticleGenreHorsAppel));
    }
}

void TSerialisateurNumeroEtGenreArticle::EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool) {
    const uint32_t genre = GenreDeLAppel();
    if (genre >= FTables.size()) throw ERangeError(rtl_messages::SRangeError);
    const uint32_t numero = *static_cast<const uint32_t*>(AValeur);
    TXiClientServeur_* table = FTables[genre];
    AFormateur->WriteByte(uint8_t(genre));
    AFormateur->WriteCardinal(table ? table->IdentDeNumeroVerifie(numero) : numero);
}

void TSerialisateurNumeroEtGenreArticle::LireValeur(void* AValeur, IFormatter* AFormateur, bool) {
    uint8_t genre = 0;
    uint32_t valeur = 0;
    AFormateur->ReadByte(genre);
    AFormateur->ReadCardinal(valeur);
    if (genre >= FTables.size()) throw EReadError(rtl_messages::SReadError);
    TXiClientServeur_* table = FTables[genre];
    *static_cast<uint32_t*>(AValeur) = table ? table->NumeroDeIdentVerifie(valeur) : valeur;
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    FInfoGenre.Serialiser(AFormateur);
    AFormateur->WriteInteger(int32_t(FTables.size()));
    for (TXiClientServeur_* table : FTables) AFormateur->WriteString(table ? NomStockeArticles(table) : String());
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    FInfoGenre.Deserialiser(AFormateur);
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    // Each name takes at least its 4-byte length.
    TStream* flux = AFormateur->GetStream();
    if (nombre < 0 || int64_t(nombre) * 4 > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
    FTables.clear();
    for (int32_t i = 0; i < nombre; ++i) {
        String nom;
        AFormateur->ReadString(nom);
        FTables.push_back(TableStockeeArticles(AFormateur, nom));
    }
}

void TSerialisateurNumeroEtGenreArticle::TracerElements(IFormatter* AFormateur) {
    String chemin;
    for (int32_t i = FInfoGenre.Nombre(); i-- > 0;) chemin += (chemin.empty() ? u"" : u".") + FInfoGenre[i]->FNom;
    TracerNomArticles(AFormateur, u"InfoParametreGenre", chemin);
    AFormateur->BeginWriteSection(u"Tables");
    for (TXiClientServeur_* table : FTables)
        TracerNomArticles(AFormateur, u"Table", table ? NomStockeOuVideArticles(table) : String(u"NIL"));
    AFormateur->EndWriteSection();
}

// Declarations ---------------------------------------------------------------------------------

void DeclarerParametreNumeroArticle(IInfoServiceInvocable* AInfo, const String& AMethode, const String& AParametre,
                                    TXiClientServeur_* ATable) {
    TInfoMethodeServiceInvocable* methode = MethodeArticles(AInfo, AMethode);
    TInfoParametreServiceInvocable* parametre = ParametreArticle(methode, AParametre);
    if (!ATable) throw Exception(Format(LoadResString(RS_ArticleSansTable), AParametre, methode->FNom));
    parametre->FSerialisateur = ComPtr<ISerialisateurParametre>(new TSerialisateurNumeroArticle(ATable));
}

void DeclarerParametreNumeroEtGenreArticle(IInfoServiceInvocable* AInfo, const String& AMethode,
                                           const String& AParametre, std::vector<TXiClientServeur_*> ATables,
                                           const String& AParametreGenre) {
    TInfoMethodeServiceInvocable* methode = MethodeArticles(AInfo, AMethode);
    TInfoParametreServiceInvocable* parametre = ParametreArticle(methode, AParametre);
    std::vector<TInfoParametreServiceInvocable*> genre;
    if (!methode->GetListeInfoParametreDeNom(AParametreGenre, genre))
        throw Exception(Format(LoadResString(RS_ArticleGenreInvalide), AParametreGenre, methode->FNom));
    // The genre is read from the call's frame: a parameter, or a field of a record parameter.
    bool valide = EstOrdinalArticles(genre.front(), {1, 2, 4});
    for (TInfoParametreServiceInvocable* info : genre) valide = valide && !info->FPlusieursParametres;
    if (!valide) throw Exception(Format(LoadResString(RS_ArticleGenreInvalide), AParametreGenre, methode->FNom));
    parametre->FSerialisateur =
        ComPtr<ISerialisateurParametre>(new TSerialisateurNumeroEtGenreArticle(genre, std::move(ATables)));
}
