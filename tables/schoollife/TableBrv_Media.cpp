#include "tables/schoollife/TableBrv_Media.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiMedia_Base)
TLX_CLASS_IMPL(TXiMedia)

namespace {

TLX_RESOURCESTRING(TableBrv_Media, RS_MediaTelephone, u"Téléphone")
TLX_RESOURCESTRING(TableBrv_Media, RS_MediaCourrier, u"Courrier")
TLX_RESOURCESTRING(TableBrv_Media, RS_MediaFax, u"Fax")
TLX_RESOURCESTRING(TableBrv_Media, RS_MediaMail, u"E-mail")
TLX_RESOURCESTRING(TableBrv_Media, RS_MediaEntretien, u"Entretien")
TLX_RESOURCESTRING(TableBrv_Media, RS_MediaSMS, u"SMS")

struct TMediaPredefini {
    TypeOrigineCreationMedia Origine;
    const TChaineRessource* Libelle;
    const char16_t* Code;
};

constexpr TMediaPredefini MediasPredefinis[] = {
    {OCM_Pre_Telephone, &RS_MediaTelephone, u"Tél"}, {OCM_Pre_Lettre, &RS_MediaCourrier, u"Cou"},
    {OCM_Pre_Fax, &RS_MediaFax, u"Fax"},             {OCM_Pre_Mail, &RS_MediaMail, u"Mail"},
    {OCM_Pre_Entretien, &RS_MediaEntretien, u"Entr"}, {OCM_Pre_SMS, &RS_MediaSMS, u"SMS"},
};

} // namespace

TXiMedia_Base::TXiMedia_Base() {
    IndexLibelleEnvoi = DeclarerIndex(true, {u"Libelle", u"Envoi"});
    IndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
    IndexEnvoiOrdreLibelle = DeclarerIndex(false, {u"Envoi", u"Ordre", u"Libelle"});
    IndexOrigineEnvoi = DeclarerIndexFiltre({u"OrigineCreation", u"Envoi"});
}

bool TXiMedia::EstMediaUtilisateur(uint32_t ANumero) const {
    TArticle<TypeMedia>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCM_Utilisateur;
}

TypeOrigineCreationMedia TXiMedia::OrigineDuLibelle(const String& ALibelle) {
    static constexpr const char16_t* Libelles[] = {u"Téléphone", u"Courrier", u"Fax",
                                                   u"E-Mail",    u"Entretien", u"SMS"};
    for (size_t i = 0; i < std::size(Libelles); ++i)
        if (AnsiSameText(ALibelle, Libelles[i])) return TypeOrigineCreationMedia(OCM_Pre_Telephone + i);
    return OCM_Utilisateur;
}

uint32_t TXiMedia::MediaDeLibelle(const String& ALibelle, bool AEnvoi) {
    TypeMedia cle{};
    cle.Libelle = ALibelle;
    cle.Envoi = AEnvoi;
    return IndexLibelleEnvoi->Chercher(cle);
}

uint32_t TXiMedia::MediaPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi) {
    TypeMedia cle{};
    cle.OrigineCreation = AOrigine;
    cle.Envoi = AEnvoi;
    return IndexOrigineEnvoi->Chercher(cle);
}

std::vector<uint32_t> TXiMedia::TrouverOuCreerMediasPredefinis(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (const TMediaPredefini& p : MediasPredefinis)
        for (bool envoi : {true, false}) {
            TypeMedia modele;
            RemplirArticleDefaut(modele);
            modele.Libelle = LoadResString(*p.Libelle);
            modele.Code = p.Code;
            modele.Envoi = envoi;
            modele.Ordre = uint32_t(p.Origine);
            uint32_t numero = MediaPredefini(p.Origine, envoi);
            if (numero == 0) {
                numero = MediaDeLibelle(modele.Libelle, envoi);
                if (!ARechercheSeule) {
                    // A medium that cannot be made or marked stays as it is; the others are settled.
                    try {
                        TypeMedia media = modele;
                        if (numero != 0) LireArticle(numero, media);
                        media.OrigineCreation = p.Origine;
                        if (numero != 0)
                            ModifierArticle(numero, media);
                        else
                            numero = CreerArticle(media);
                    } catch (const Exception&) {
                    }
                }
            }
            numeros.push_back(numero);
        }
    return numeros;
}
