#include "tables/web/TableBrv_PublicationSurInternet.h"

#include <unordered_set>

TLX_CLASS_IMPL(TXiPublicationSurInternet_Base)
TLX_CLASS_IMPL(TXiPublicationSurInternet)

TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base() {
    IndexPereNomIndice = DeclarerIndex(true, {u"IdentPere", u"Nom", u"Indice"});
    IndexPereNomRangIndice = DeclarerIndex(false, {u"IdentPere", u"Nom", u"Rang", u"Indice"});
    IndexPere = DeclarerIndex(false, {u"IdentPere"});
}

void TXiPublicationSurInternet_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParIdent(u"IdentPere", this, true);
}

uint32_t TXiPublicationSurInternet::ChercherNoeud(uint32_t AIdentOuPere, const String& ANom,
                                                  uint32_t AIndice) {
    if (ANom.empty() && AIndice == 0) return AIdentOuPere == 0 ? 0 : NumeroDeIdent(AIdentOuPere);
    TypePublicationSurInternet cle{};
    cle.IdentPere = AIdentOuPere;
    cle.Nom = ANom;
    cle.Indice = AIndice;
    return IndexPereNomIndice->Chercher(cle);
}

bool TXiPublicationSurInternet::EstNoeudPublie(uint32_t AIdentOuPere, const String& ANom, uint32_t AIndice) {
    TArticle<TypePublicationSurInternet>* article;
    return TryGetArticle(ChercherNoeud(AIdentOuPere, ANom, AIndice), article) && article->Contenu().Publie;
}

uint32_t TXiPublicationSurInternet::IndiceDeNoeud(uint32_t AIdentOuPere, const String& ANom,
                                                  uint32_t AIndice) {
    TArticle<TypePublicationSurInternet>* article;
    return TryGetArticle(ChercherNoeud(AIdentOuPere, ANom, AIndice), article) ? article->Contenu().Indice : 0;
}

uint32_t TXiPublicationSurInternet::IdentCategorie(uint32_t AIdentPere, const String& ANom,
                                                   uint32_t AIndice) {
    TArticle<TypePublicationSurInternet>* article;
    if (!TryGetArticle(ChercherNoeud(AIdentPere, ANom, AIndice), article)) return 0;
    const TypePublicationSurInternet& noeud = article->Contenu();
    return noeud.TypeVariable == TypeHttpCategorie ? noeud.Ident : 0;
}

std::vector<uint32_t> TXiPublicationSurInternet::Enfants(uint32_t AIdentPere) {
    return NumerosParChamp(IndexPereNomRangIndice, &TypePublicationSurInternet::IdentPere, AIdentPere);
}

std::vector<uint32_t> TXiPublicationSurInternet::NoeudsDescendants(uint32_t AIdentPere, const String& ANom,
                                                                   uint32_t AIndice) {
    // An explicit stack rather than recursion: a chain of nodes read from a file may be as deep
    // as the table is long.
    struct TNiveau {
        std::vector<uint32_t> Enfants;
        size_t Position;
    };
    std::vector<uint32_t> resultat;
    std::unordered_set<uint32_t> entres{AIdentPere};
    std::vector<TNiveau> pile;
    pile.push_back({Enfants(AIdentPere), 0});
    while (!pile.empty()) {
        TNiveau& niveau = pile.back();
        if (niveau.Position == niveau.Enfants.size()) {
            pile.pop_back();
            continue;
        }
        const uint32_t numero = niveau.Enfants[niveau.Position++];
        const bool premierNiveau = pile.size() == 1;
        const TypePublicationSurInternet& noeud = GetArticleExistant(numero)->Contenu();
        if (!entres.insert(noeud.Ident).second) continue;
        if ((ANom.empty() || noeud.Nom == ANom) &&
            (!premierNiveau || AIndice == 0 || noeud.Indice == AIndice))
            resultat.push_back(numero);
        pile.push_back({Enfants(noeud.Ident), 0});
    }
    return resultat;
}

std::vector<uint32_t> TXiPublicationSurInternet::OngletsDeLEspace(uint8_t AEspace) {
    const uint32_t espace = IdentCategorie(0, u"Espace", AEspace);
    const uint32_t onglets = IdentCategorie(espace, u"Onglet", 0);
    return NoeudsDescendants(onglets, u"Onglet", 0);
}
