#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"

TLX_CLASS_IMPL(TXiCategorieCahierDeTexte_Base)
TLX_CLASS_IMPL(TXiCategorieCahierDeTexte)

TXiCategorieCahierDeTexte_Base::TXiCategorieCahierDeTexte_Base() {
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}

bool TXiCategorieCahierDeTexte::EstCategorieUtilisateur(uint32_t ANumero) const {
    TArticle<TypeCategorieCahierDeTexte>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCCCDT_Utilisateur;
}

uint32_t TXiCategorieCahierDeTexte::CategorieDOrigine(TypeOrigineCreationCategorieCahierDeTexte AOrigine) {
    return AOrigine == OCCCDT_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

void TXiCategorieCahierDeTexte::TrouverOuCreerCategoriesPredefinies(bool ARechercheSeule) {
    for (uint8_t o = OCCCDT_Pre_Cours; o <= OCCCDT_Pre_TP; ++o) {
        const auto origine = TypeOrigineCreationCategorieCahierDeTexte(o);
        TypeCategorieCahierDeTexte modele;
        InitialiserArticle(&modele);
        modele.Libelle = LibelleCategoriePredefinie(origine);
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule);
    }
}

String
TXiCategorieCahierDeTexte::LibelleCategoriePredefinie(TypeOrigineCreationCategorieCahierDeTexte AOrigine) {
    switch (AOrigine) {
    case OCCCDT_Pre_Cours:
        return u"Cours";
    case OCCCDT_Pre_Correction:
        return u"Correction";
    case OCCCDT_Pre_Devoir:
        return u"Devoir sur table";
    case OCCCDT_Pre_Interro:
        return u"Interrogation orale";
    case OCCCDT_Pre_TD:
        return u"Travaux dirigés";
    case OCCCDT_Pre_TP:
        return u"Travaux pratiques";
    case OCCCDT_Utilisateur:
        break;
    }
    return String();
}

TypeOrigineCreationCategorieCahierDeTexte
TXiCategorieCahierDeTexte::OrigineDeLibelleCategorie(const String& ALibelle) {
    static const struct {
        const char16_t* Libelle;
        TypeOrigineCreationCategorieCahierDeTexte Origine;
    } Predefinies[] = {
        {u"Cours", OCCCDT_Pre_Cours},
        {u"Correction", OCCCDT_Pre_Correction},
        {u"Devoir sur Table", OCCCDT_Pre_Devoir},
        {u"Interrogation orale", OCCCDT_Pre_Interro},
        {u"Travaux dirigés", OCCCDT_Pre_TD},
        {u"Travaux pratiques", OCCCDT_Pre_TP},
    };
    const String libelle = Trim(ALibelle);
    for (const auto& p : Predefinies)
        if (AnsiSameText(libelle, p.Libelle)) return p.Origine;
    return OCCCDT_Utilisateur;
}
