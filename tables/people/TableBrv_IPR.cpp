#include "tables/people/TableBrv_IPR.h"

#include "tables/pattern/RechercheTolerante.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiInspecteurPedagogique_Base)
TLX_CLASS_IMPL(TXiInspecteurPedagogique)

namespace {
std::vector<uint32_t> NumerosInspecteursPar(TIndexComparaison<TypeInspecteurPedagogique>* AIndex,
                                            uint32_t TypeInspecteurPedagogique::*AChamp, uint32_t ANumero) {
    TypeInspecteurPedagogique cle{};
    cle.*AChamp = ANumero;
    return AIndex->NumerosCorrespondants(cle);
}
} // namespace

TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants,
                                                             TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees)
    : FAuthentifiants(AAuthentifiants), FCivilites(ACivilites), FCoordonnees(ACoordonnees) {
    IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
    IndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
    IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
    IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
    IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
    IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
}

void TXiInspecteurPedagogique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAuthentifiants) {
        DeclarerReferencement(u"NumeroAuthentifiant", FAuthentifiants, false);
        DeclarerReferencement(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
        DeclarerReferencement(u"NumeroAuthentifiantENT", FAuthentifiants, false);
    }
    if (FCivilites) DeclarerReferencement(u"NumeroCivilite", FCivilites, true);
    if (FCoordonnees) DeclarerReferencement(u"NumeroCoordonnees", FCoordonnees, true);
}

void TXiInspecteurPedagogique::RemplirArticleDefaut(TypeInspecteurPedagogique& ARecord) {
    TXiInspecteurPedagogique_Base::RemplirArticleDefaut(ARecord);
    ARecord.EstExtrait = true;
}

uint32_t TXiInspecteurPedagogique::ChercherParNomEtPrenom(const String& ANom, const String& APrenom) {
    TypeInspecteurPedagogique cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return IndexNomPrenom->Chercher(cle);
}

uint32_t TXiInspecteurPedagogique::ChercherParNom(const String& ANom, const String& APrenom, bool ATolerant) {
    if (!ATolerant) return ChercherParNomEtPrenom(ANom, APrenom);
    TypeInspecteurPedagogique cle{};
    cle.Nom = CleRechercheTolerante(ANom);
    cle.Prenom = CleRechercheTolerante(APrenom);
    TParcoursIndex<TypeInspecteurPedagogique> parcours = IndexNomPrenom->ParcoursDepuisCle(cle);
    if (!parcours.Suivant()) return 0;
    const TypeInspecteurPedagogique& premier = parcours.Article();
    return NomsEquivalents(premier.Nom, ANom) && NomsEquivalents(premier.Prenom, APrenom) ? parcours.Numero() : 0;
}

void TXiInspecteurPedagogique::GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    TypeInspecteurPedagogique inspecteur;
    LireArticle(ANumero, inspecteur);
    if (!FCoordonnees || !FCoordonnees->TryLireArticle(inspecteur.NumeroCoordonnees, ACoordonnees)) {
        if (FCoordonnees)
            FCoordonnees->RemplirArticleDefaut(ACoordonnees);
        else
            ACoordonnees = TypeCoordonnees{};
    }
}

uint32_t TXiInspecteurPedagogique::NumeroVilleDeLInspecteur(uint32_t ANumero) const {
    TypeCoordonnees coordonnees;
    GetCoordonnees(ANumero, coordonnees);
    return coordonnees.NumeroVille;
}

std::vector<uint32_t> TXiInspecteurPedagogique::NumerosInspecteursDeLaVille(uint32_t ANumeroVille) const {
    std::vector<uint32_t> numeros;
    for (TParcoursIndex<TypeInspecteurPedagogique> p = GetEnumerator(); p.Suivant();)
        if (NumeroVilleDeLInspecteur(p.Numero()) == ANumeroVille) numeros.push_back(p.Numero());
    return numeros;
}

uint32_t TXiInspecteurPedagogique::NombreInspecteursDeLaVille(uint32_t ANumeroVille) {
    std::vector<uint32_t> numeros = NumerosInspecteursDeLaVille(ANumeroVille);
    std::sort(numeros.begin(), numeros.end());
    return uint32_t(std::unique(numeros.begin(), numeros.end()) - numeros.begin());
}

std::vector<uint32_t> TXiInspecteurPedagogique::NumerosInspecteursDeLAuthentifiant(uint32_t ANumero) {
    return NumerosInspecteursPar(IndexAuthentifiant, &TypeInspecteurPedagogique::NumeroAuthentifiant, ANumero);
}

std::vector<uint32_t> TXiInspecteurPedagogique::NumerosInspecteursDeLAuthentifiantCAS(uint32_t ANumero) {
    return NumerosInspecteursPar(IndexAuthentifiantCAS, &TypeInspecteurPedagogique::NumeroAuthentifiantCAS, ANumero);
}

std::vector<uint32_t> TXiInspecteurPedagogique::NumerosInspecteursDeLAuthentifiantENT(uint32_t ANumero) {
    return NumerosInspecteursPar(IndexAuthentifiantENT, &TypeInspecteurPedagogique::NumeroAuthentifiantENT, ANumero);
}

std::vector<uint32_t> TXiInspecteurPedagogique::NumerosInspecteursDeLaCivilite(uint32_t ANumero) {
    return NumerosInspecteursPar(IndexCivilite, &TypeInspecteurPedagogique::NumeroCivilite, ANumero);
}
