#include "tables/marks/TableBrv_Bulletin.h"

#include "tables/establishment/TableBrv_Entete.h"

TLX_CLASS_IMPL(TXiBulletin_Base)
TLX_CLASS_IMPL(TXiBulletin)

TXiBulletin_Base::TXiBulletin_Base(TXiEntete* AEntetes) : FEntetes(AEntetes) {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
}

void TXiBulletin_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEntetes) DeclarerReferencement(u"NumeroEntete", FEntetes, false);
}

void TXiBulletin::RemplirArticleDefaut(TypeBulletin& ARecord) {
    TXiBulletin_Base::RemplirArticleDefaut(ARecord);
    TypeBulletin& r = ARecord;
    r.OrigineCreation = OCB_Utilisateur;
    r.Titre = u"Bulletin du <<Période>>";
    r.AfficherEnTete = true;
    r.AfficherNaissance = true;
    r.AfficherEffectif = true;
    r.AfficherProfPrincipal = true;
    r.DestinataireFormatEnveloppe = true;
    r.NomEntete = u"VELTRANE";
    r.AfficherDestinataire = AD_AfficherAdresse;
    r.EvolutionEleve = {false, ASaisir, 0};
    r.AfficherMoyenneEleve = true;
    r.AfficherMoyenneEleveEnGras = true;
    r.AfficherMoyenneClasse = true;
    r.AfficherMoyenneGenerale = true;
    r.Appreciations[0] = {u"Appréciations", true};
    r.Appreciations[1] = {u"Progression", false};
    r.Appreciations[2] = {u"Conseil", false};
    r.NombreAppreciations = 3;
    r.AfficherAbsences_Pied = true;
    r.AfficherRetards_Pied = true;
    for (TypeGenreOrientation o :
         {CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil, CO_DecisionConseil})
        r.OrientationVisible[o] = true;
    r.AppreciationsGenerales[AG_Assiduite] = {u"Assiduité", false};
    r.AppreciationsGenerales[AG_Autonomie] = {u"Autonomie", false};
    r.AppreciationsGenerales[AG_Globale] = {u"Appréciation globale", true};
    r.AppreciationsGenerales[AG_Commentaire1] = {u"Compliments - Encouragements - Félicitations", false};
    r.AppreciationsGenerales[AG_Commentaire2] = {u"Avertissement - Blâme", false};
    r.AppreciationsGenerales[AG_Commentaire3] = {u"Commentaire", false};
    r.AppreciationsGenerales[AG_CPE] = {u"Appréciation CPE", true};
    r.AppreciationsGenerales[AG_Mention] = {u"Mentions", false};
    r.NombreAppreciationsGenerales = 3;
    r.ASSR = {u"Attestation Scolaire de Sécurité Routière ", false};
    r.B2I = {u"Brevet Informatique et Internet", false};
    r.AFPS = {u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"", false};
    r.NomSignataire = u"Le Chef d'Etablissement";
    r.NomCoSignataire = u"Le Chef d'Etablissement-Adjoint";
    r.OrientationPortrait = true;
    for (TypeEsthetiqueBulletin& bloc : r.EsthetiqueBulletin) bloc = {false, CouleurFondBlanc};
    if (FEntetes) r.NumeroEntete = FEntetes->NumeroEntetePrincipal();
}

void TXiBulletin::Vider() {
    TXiBulletin_Base::Vider();
    FProteges = TypeEnsembleCardinal();
    FNumeroBulletinStandard = 0;
}

uint32_t TXiBulletin::TrouverOuCreerBulletinStandard(bool ARechercheSeule) {
    TypeBulletin modele;
    RemplirArticleDefaut(modele);
    modele.Nom = u"Standard";
    const uint32_t numero =
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexNom, modele, OCB_Pre_Standard, ARechercheSeule);
    if (numero != 0) {
        AjouterBulletinProtege(numero);
        FNumeroBulletinStandard = numero;
    }
    return numero;
}

bool TXiBulletin::AucunBulletinAvecECTS() const {
    for (TParcoursIndex<TypeBulletin> p = GetEnumerator(); p.Suivant();)
        if (p.Article().AfficherECTS) return false;
    return true;
}

bool TXiBulletin::EstNomStandard(StringView ANom) {
    return SameText(ANom, u"Standard");
}
