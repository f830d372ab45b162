#include "tables/orientation/TableBrv_SecteurDActivite.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiSecteurDActivite_Base)
TLX_CLASS_IMPL(TXiSecteurDActivite)

namespace {
TLX_RESOURCESTRING(TableBrv_SecteurDActivite, RS_SecteurEnsAgricole, u"Ens. agricole")
TLX_RESOURCESTRING(TableBrv_SecteurDActivite, RS_SecteurEnsGeneral, u"Ens. général")
TLX_RESOURCESTRING(TableBrv_SecteurDActivite, RS_SecteurEnsTechHotelier, u"Ens. techn. hôtelier")
TLX_RESOURCESTRING(TableBrv_SecteurDActivite, RS_SecteurEnsTechIndustriel, u"Ens. techn. industriel")
TLX_RESOURCESTRING(TableBrv_SecteurDActivite, RS_SecteurEnsTechTertiaire, u"Ens. techn. tertiaire")

// The labels by which sectors of older layouts are recognised: fixed, whatever the language.
constexpr const char16_t* LibellesReconnusSecteurs[] = {u"Ens. agricole", u"Ens. général",
                                                        u"Ens. techn. hôtelier", u"Ens. techn. industriel",
                                                        u"Ens. techn. tertiaire"};
} // namespace

TXiSecteurDActivite_Base::TXiSecteurDActivite_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrdre = DeclarerIndex(false, {u"Ordre", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

uint32_t TXiSecteurDActivite::ChercherParLibelle(const String& ALibelle) {
    TypeSecteurDActivite cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

uint32_t TXiSecteurDActivite::SecteurDOrigine(TypeOrigineCreationSecteurDActivite AOrigine) {
    return AOrigine == OCSDA_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

std::vector<uint32_t> TXiSecteurDActivite::TrouverOuCreerSecteursPredefinis(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (uint8_t o = OCSDA_Expl_EnsAgricole; o <= OCSDA_Expl_EnsTechTertiaire; ++o) {
        const auto origine = TypeOrigineCreationSecteurDActivite(o);
        TypeSecteurDActivite modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = LibelleSecteurPredefini(origine);
        modele.Ordre = o;
        numeros.push_back(
            TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule));
    }
    return numeros;
}

String TXiSecteurDActivite::LibelleSecteurPredefini(TypeOrigineCreationSecteurDActivite AOrigine) {
    const TChaineRessource* libelles[] = {&RS_SecteurEnsAgricole, &RS_SecteurEnsGeneral,
                                          &RS_SecteurEnsTechHotelier, &RS_SecteurEnsTechIndustriel,
                                          &RS_SecteurEnsTechTertiaire};
    return AOrigine == OCSDA_Utilisateur || size_t(AOrigine) > std::size(libelles)
               ? String()
               : String(*libelles[AOrigine - 1]);
}

TypeOrigineCreationSecteurDActivite
TXiSecteurDActivite::OrigineDeLibelleSecteurDActivite(const String& ALibelle) {
    const String libelle = Trim(ALibelle);
    for (size_t i = 0; i < std::size(LibellesReconnusSecteurs); ++i)
        if (AnsiSameText(libelle, LibellesReconnusSecteurs[i]))
            return TypeOrigineCreationSecteurDActivite(i + 1);
    return OCSDA_Utilisateur;
}
