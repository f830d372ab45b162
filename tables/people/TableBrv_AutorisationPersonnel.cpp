#include "tables/people/TableBrv_AutorisationPersonnel.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiAutorisationPersonnel_Base)
TLX_CLASS_IMPL(TXiAutorisationPersonnel)

namespace {
TLX_RESOURCESTRING(TableBrv_AutorisationPersonnel, RS_AutorisationPersonnelProfil1, u"Profil 1")
} // namespace

TXiAutorisationPersonnel_Base::TXiAutorisationPersonnel_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiAutorisationPersonnel::RemplirArticleDefaut(TypeAutorisationPersonnel& ARecord) {
    TXiAutorisationPersonnel_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCAPe_Utilisateur;
    for (TypeModeConnectionPersonnel mode : {MCP_Varenta, MCP_Net}) {
        TypeRubriqueAutorisation& rubrique = ARecord.Autorisations[mode];
        rubrique.SaisieAutorisee = true;
        rubrique.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
        rubrique.AutVieEtablissement.ConsulterActualites = true;
    }
    ARecord.Autorisations[MCP_Varenta].AutAbsence.AutoriserSaisie_Absence = true;
    ARecord.Autorisations[MCP_Varenta].AutAbsence.AutoriserSaisie_AbsenceRepas = true;
}

void TXiAutorisationPersonnel::Vider() {
    TXiAutorisationPersonnel_Base::Vider();
    FNumerosPredefinis.Clear();
    FNumeroProfilParDefaut = 0;
}

uint32_t TXiAutorisationPersonnel::ChercherParLibelle(const String& ALibelle) {
    TypeAutorisationPersonnel cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

uint32_t TXiAutorisationPersonnel::TrouverOuCreerProfilParDefaut(bool ARechercheSeule) {
    uint32_t numero = ChercherParOrigine(IndexOrigine, OCAPe_Pre_Profil1);
    if (numero == 0 && !ARechercheSeule) {
        const String libelle = RS_AutorisationPersonnelProfil1;
        TypeAutorisationPersonnel profil;
        numero = ChercherParLibelle(libelle);
        if (numero != 0) {
            LireArticle(numero, profil);
            profil.OrigineCreation = OCAPe_Pre_Profil1;
            ModifierArticle(numero, profil);
        } else {
            RemplirArticleDefaut(profil);
            profil.OrigineCreation = OCAPe_Pre_Profil1;
            profil.Libelle = libelle;
            numero = CreerArticle(profil);
        }
    }
    if (numero != 0) AjouterNumeroPredefini(numero);
    FNumeroProfilParDefaut = numero;
    return numero;
}
