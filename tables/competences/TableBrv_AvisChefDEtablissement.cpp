#include "tables/competences/TableBrv_AvisChefDEtablissement.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiAvisChefDEtablissement_Base)
TLX_CLASS_IMPL(TXiAvisChefDEtablissement)

namespace {
TLX_RESOURCESTRING(TableBrv_AvisChefDEtablissement, RS_AvisNonRempli, u"Avis non rempli")
TLX_RESOURCESTRING(TableBrv_AvisChefDEtablissement, RS_AvisTresFavorable, u"Très favorable")
TLX_RESOURCESTRING(TableBrv_AvisChefDEtablissement, RS_AvisFavorable, u"Favorable")
TLX_RESOURCESTRING(TableBrv_AvisChefDEtablissement, RS_AvisDoitFaireSesPreuves,
                   u"Doit faire ses preuves à l'examen")
TLX_RESOURCESTRING(TableBrv_AvisChefDEtablissement, RS_AvisCasSoumisAuJury, u"Cas soumis au jury")
TLX_RESOURCESTRING(TableBrv_AvisChefDEtablissement, RS_AvisDefavorable, u"Défavorable")
} // namespace

TXiAvisChefDEtablissement_Base::TXiAvisChefDEtablissement_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrdre = DeclarerIndex(false, {u"Ordre"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiAvisChefDEtablissement::Vider() {
    TXiAvisChefDEtablissement_Base::Vider();
    FProteges.Clear();
}

void TXiAvisChefDEtablissement::ProtegerArticle(uint32_t ANumero) {
    if (Existe(ANumero)) FProteges.Add(ANumero);
}

uint32_t TXiAvisChefDEtablissement::ChercherParLibelle(const String& ALibelle) {
    TypeAvisChefDEtablissement cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

String TXiAvisChefDEtablissement::LibelleDOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine) {
    const TChaineRessource* libelles[] = {&RS_AvisNonRempli,       &RS_AvisTresFavorable,
                                          &RS_AvisFavorable,       &RS_AvisDoitFaireSesPreuves,
                                          &RS_AvisCasSoumisAuJury, &RS_AvisDefavorable};
    return size_t(AOrigine) < std::size(libelles) ? String(*libelles[AOrigine]) : String();
}

std::vector<uint32_t> TXiAvisChefDEtablissement::TrouverOuCreerAvisPredefinis(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (auto origine = OCACDE_TresFavorable; origine <= OCACDE_Defavorable;
         origine = TypeOrigineCreationAvisChefDEtablissement(origine + 1)) {
        TypeAvisChefDEtablissement modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = LibelleDOrigine(origine);
        modele.Ordre = int32_t(NombreArticles()) + 1;
        modele.Actif = true;
        const uint32_t numero =
            TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule);
        ProtegerArticle(numero);
        numeros.push_back(numero);
    }
    return numeros;
}
