#include "tables/people/TableBrv_FonctionPersonnel.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiFonctionPersonnel_Base)
TLX_CLASS_IMPL(TXiFonctionPersonnel)

namespace {

using OCFPe = TypeOrigineCreationFonctionPersonnel;

TLX_RESOURCESTRING(TableBrv_FonctionPersonnel, RS_FonctionProfesseur, u"Professeur")
TLX_RESOURCESTRING(TableBrv_FonctionPersonnel, RS_FonctionAssistanteSociale, u"Assistante sociale")
TLX_RESOURCESTRING(TableBrv_FonctionPersonnel, RS_FonctionProviseur, u"Proviseur")
TLX_RESOURCESTRING(TableBrv_FonctionPersonnel, RS_FonctionSurveillant, u"Surveillant")
TLX_RESOURCESTRING(TableBrv_FonctionPersonnel, RS_FonctionCPE, u"CPE")

struct TFonctionPersonnelPredefinie {
    OCFPe Origine;
    const TChaineRessource* Nom;
    TypeGenreFonctionPersonnel Genre;
};

const TFonctionPersonnelPredefinie FonctionsPersonnelPredefinies[] = {
    {OCFPe::OCFP_Professeur, &RS_FonctionProfesseur, FP_Autre},
    {OCFPe::OCFP_AssistanteSociale, &RS_FonctionAssistanteSociale, FP_Administratif},
    {OCFPe::OCFP_Proviseur, &RS_FonctionProviseur, FP_Direction},
    {OCFPe::OCFP_Surveillant, &RS_FonctionSurveillant, FP_Encadrement},
    {OCFPe::OCFP_CPE, &RS_FonctionCPE, FP_VieScolaire},
};

} // namespace

TXiFonctionPersonnel_Base::TXiFonctionPersonnel_Base() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiFonctionPersonnel::RemplirArticleDefaut(TypeFonctionPersonnel& ARecord) {
    TXiFonctionPersonnel_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCFPe::OCFP_Utilisateur;
    ARecord.GenreFonction = FP_Autre;
}

void TXiFonctionPersonnel::Vider() {
    TXiFonctionPersonnel_Base::Vider();
    FPredefinies.Clear();
    FNumeroFonctionProfesseur = 0;
}

uint32_t TXiFonctionPersonnel::ChercherParNom(const String& ANom) {
    TypeFonctionPersonnel cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

void TXiFonctionPersonnel::AjouterFonctionPredefinie(uint32_t ANumero) {
    TArticle<TypeFonctionPersonnel>* article;
    if (!TryGetArticle(ANumero, article)) return;
    FPredefinies.Add(ANumero);
    if (article->Contenu().OrigineCreation == OCFPe::OCFP_Professeur) FNumeroFonctionProfesseur = ANumero;
}

bool TXiFonctionPersonnel::FonctionDestinataireInfosParent(uint32_t ANumero) const {
    TArticle<TypeFonctionPersonnel>* article;
    if (!TryGetArticle(ANumero, article)) return false;
    switch (article->Contenu().GenreFonction) {
    case FP_Direction:
    case FP_VieScolaire:
    case FP_Administratif:
    case FP_Autre: return true;
    default: return false;
    }
}

uint32_t TXiFonctionPersonnel::FonctionPredefinie(TypeOrigineCreationFonctionPersonnel AOrigine) {
    return AOrigine == OCFPe::OCFP_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

void TXiFonctionPersonnel::TrouverOuCreerPredefinies(bool ARechercheSeule) {
    for (const TFonctionPersonnelPredefinie& f : FonctionsPersonnelPredefinies) {
        const String nom = LoadResString(*f.Nom);
        uint32_t numero = ChercherParOrigine(IndexOrigine, f.Origine);
        if (numero == 0) numero = ChercherParNom(nom);
        if (numero == 0 && !ARechercheSeule) {
            TypeFonctionPersonnel fonction;
            RemplirArticleDefaut(fonction);
            fonction.OrigineCreation = f.Origine;
            fonction.Nom = nom;
            fonction.GenreFonction = f.Genre;
            // A refused function leaves the next ones to be made.
            try {
                numero = CreerArticle(fonction);
            } catch (const Exception&) {
                numero = 0;
            }
        }
        AjouterFonctionPredefinie(numero);
    }
}
