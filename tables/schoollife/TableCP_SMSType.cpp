#include "tables/schoollife/TableCP_SMSType.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/text/ChainesRessources.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TXiSMSTypeCP_Base)
TLX_CLASS_IMPL(TXiSMSTypeCP)
TLX_CLASS_IMPL(TXiSMSType)

namespace {

TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeAbsence, u"SMS absence")
TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeAbsenceOuverte, u"SMS absence ouverte")
TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeCoursManque, u"SMS cours manqué")
TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeRetard, u"SMS retard")
TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeBonneRentree, u"Bonne rentrée")
TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeTexteAbsence,
                   u"«Prénom de l'élève» a été absent de l'établissement aujourd'hui. Merci de nous contacter au plus "
                   u"vite afin de régulariser cette absence.")
TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeTexteAbsenceOuverte,
                   u"«Prénom de l'élève» est absent de l'établissement depuis «Début absence». Merci de nous contacter "
                   u"au plus vite afin de régulariser cette absence.")
TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeTexteCoursManque,
                   u"«Prénom de l'élève» a été absent «Horaires absence» au cours de «Matière cours». Merci de nous "
                   u"contacter au plus vite afin de régulariser cette absence.")
TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeTexteRetard,
                   u"«Prénom de l'élève» a été en retard en cours aujourd'hui. Merci de nous contacter au plus vite "
                   u"afin de régulariser ce retard.")
TLX_RESOURCESTRING(TableCP_SMSType, RS_SMSTypeTexteBonneRentree, u"Je vous souhaite une bonne rentrée !")

struct TSMSTypePredefini {
    TypeOrigineCreationSMSType Origine;
    const TChaineRessource* Libelle;
    TypeCategorieMessage Categorie;
    TypeGenreIndividuMessage Destinataire;
    TypeProduitVeltrane Produit;
    uint32_t OptionsVisibilite;
    bool Protege;
};

} // namespace

TXiSMSTypeCP_Base::TXiSMSTypeCP_Base() {
    IndexDestinataireLibelle = DeclarerIndex(true, {u"_GenreDestinataire", u"Libelle"});
    IndexCategorieLibelle = DeclarerIndex(true, {u"_Categorie", u"Libelle"});
    IndexDestinataireCategorieLibelle = DeclarerIndex(false, {u"_GenreDestinataire", u"_Categorie", u"Libelle"});
}

void TXiSMSTypeCP::Vider() {
    TXiSMSTypeCP_Base::Vider();
    FSMSTypesProteges.Clear();
}

uint32_t TXiSMSTypeCP::SMSTypeDe(TypeGenreIndividuMessage ADestinataire, TypeCategorieMessage ACategorie,
                                 const String& ALibelle) {
    TypeSMSTypeCP cle{};
    cle._GenreDestinataire = GenreIndividuMessageEnEntier(ADestinataire);
    cle._Categorie = CategorieMessageEnEntier(ACategorie);
    cle.Libelle = ALibelle;
    return IndexDestinataireCategorieLibelle->ChercherPremier(cle, 3);
}

uint32_t TXiSMSTypeCP::TrouverOuCreerSMSTypePredefini(size_t ARang, bool ARechercheSeule) {
    static const TSMSTypePredefini predefinis[] = {
        {OCSMST_Pre_RespAbsenceEleve, &RS_SMSTypeAbsence, CM_Absence, GIM_Responsable, PVQ_VARENTA, 36, true},
        {OCSMST_Pre_RespAbsenceEleveOuverte, &RS_SMSTypeAbsenceOuverte, CM_Absence, GIM_Responsable, PVQ_VARENTA, 36,
         true},
        {OCSMST_Pre_RespCoursManqueEleve, &RS_SMSTypeCoursManque, CM_Absence, GIM_Responsable, PVQ_VARENTA, 36, true},
        {OCSMST_Pre_RespRetardEleve, &RS_SMSTypeRetard, CM_Retard, GIM_Responsable, PVQ_VARENTA, 36, true},
        {OCSMST_Expl_ProfBonneRentree, &RS_SMSTypeBonneRentree, CM_Divers, GIM_Professeur, PVQ_TLX, 32, false},
    };
    static const TChaineRessource* const textes[] = {&RS_SMSTypeTexteAbsence, &RS_SMSTypeTexteAbsenceOuverte,
                                                     &RS_SMSTypeTexteCoursManque, &RS_SMSTypeTexteRetard, nullptr};
    if (ARang >= std::size(predefinis)) return 0;
    const TSMSTypePredefini& p = predefinis[ARang];
    const String libelle = LoadResString(*p.Libelle);
    uint32_t numero = SMSTypeDe(p.Destinataire, p.Categorie, libelle);
    if (numero == 0 && !ARechercheSeule) {
        TypeSMSTypeCP sms;
        RemplirArticleDefaut(sms);
        sms._OrigineCreation = int32_t(p.Origine);
        sms._GenreDestinataire = GenreIndividuMessageEnEntier(p.Destinataire);
        sms._Categorie = CategorieMessageEnEntier(p.Categorie);
        sms.Libelle = libelle;
        sms.Texte = textes[ARang] ? LoadResString(*textes[ARang])
                                  : u"«CivNomProf.»\r\n" + LoadResString(RS_SMSTypeTexteBonneRentree);
        sms.ProposeParDefaut = false;
        sms.ProduitsUtilisateurs = TypeProduitsMessage{p.Produit};
        sms._OptionsVisibilite = p.OptionsVisibilite;
        // A template of that category and label for another recipient holds the name:
        // that predefined one is then left out.
        try {
            numero = CreerArticle(sms);
        } catch (const Exception&) {
            numero = 0;
        }
    }
    if (numero != 0 && p.Protege) AjouterSMSTypeProtege(numero);
    return numero;
}

std::vector<uint32_t> TXiSMSTypeCP::TrouverOuCreerSMSTypesPredefinis(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (size_t i = 0; i < NombreSMSTypesPredefinis; ++i)
        numeros.push_back(TrouverOuCreerSMSTypePredefini(i, ARechercheSeule));
    return numeros;
}
