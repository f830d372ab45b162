#include "tables/references/TableBrv_Mention.h"

TLX_CLASS_IMPL(TXiMention_Base)
TLX_CLASS_IMPL(TXiMention)

namespace {

const struct {
    const char16_t* Libelle;
    TypeOrigineCreationMention Origine;
} MentionsPredefinies[] = {
    {u"Félicitations", OCMent_Expl_Felicitations},
    {u"Encouragements", OCMent_Expl_Encouragements},
    {u"Avertissement de travail", OCMent_Expl_AvertissementDeTravail},
    {u"Avertissement de conduite", OCMent_Expl_AvertissementDeConduite},
};

} // namespace

TXiMention_Base::TXiMention_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiMention::TrouverOuCreerMentionsPredefinies(bool ARechercheSeule) {
    for (const auto& p : MentionsPredefinies) {
        TypeMention modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = p.Libelle;
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, p.Origine, ARechercheSeule);
    }
}

uint32_t TXiMention::MentionDOrigine(TypeOrigineCreationMention AOrigine) {
    return AOrigine == OCMent_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

TypeOrigineCreationMention TXiMention::OrigineDeLibelleMention(const String& ALibelle) {
    for (const auto& p : MentionsPredefinies)
        if (AnsiSameText(ALibelle, p.Libelle)) return p.Origine;
    return OCMent_Utilisateur;
}
