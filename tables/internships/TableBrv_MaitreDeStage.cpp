#include "tables/internships/TableBrv_MaitreDeStage.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/text/Encodages.h"
#include "platform/Locale.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/pattern/RechercheTolerante.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TXiMaitreDeStage_Base)
TLX_CLASS_IMPL(TXiMaitreDeStage)

namespace {

// Trimmed, then through US-ASCII: an accented letter becomes the same letter without accent,
// any other character outside ASCII a question mark.
String NomAsciiMaitreDeStage(const String& ANom) {
    return FiltrerParEncodage(String(platform::RemoveAccents(Trim(ANom))), *TEncoding::ASCII());
}

} // namespace

TXiMaitreDeStage_Base::TXiMaitreDeStage_Base(const TypeTablesMaitreDeStage& ATables) : FTables(ATables) {
    IndexEntrepriseNomPrenoms = DeclarerIndex(true, {u"NumeroEntreprise", u"Nom", u"Prenoms"});
    IndexNomPrenoms = DeclarerIndex(false, {u"Nom", u"Prenoms"});
    IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
    IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
    IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
    IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
    IndexFonctionEntreprise = DeclarerIndex(false, {u"NumeroFonctionEntreprise"});
}

void TXiMaitreDeStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    const struct {
        const char16_t* Champ;
        TXiClientServeur_* Table;
        bool NulAutorise;
    } references[] = {
        {u"NumeroAuthentifiant", FTables.Authentifiants, false},
        {u"NumeroAuthentifiantCAS", FTables.Authentifiants, true},
        {u"NumeroAuthentifiantENT", FTables.Authentifiants, false},
        {u"NumeroCivilite", FTables.Civilites, true},
        {u"NumeroCoordonnees", FTables.Coordonnees, true},
        {u"NumeroEntreprise", FTables.Entreprises, false},
        {u"NumeroFonctionEntreprise", FTables.Fonctions, true},
    };
    for (const auto& r : references)
        if (r.Table) DeclarerReferencement(r.Champ, r.Table, r.NulAutorise);
}

void TXiMaitreDeStage::RemplirArticleDefaut(TypeMaitreDeStage& ARecord) {
    TXiMaitreDeStage_Base::RemplirArticleDefaut(ARecord);
    ARecord.DestinataireBulletin = true;
    ARecord.DestinataireLettre = true;
    ARecord.EstExtrait = true;
}

uint32_t TXiMaitreDeStage::ChercherMaitreDeStage(uint32_t AEntreprise, const String& ANom,
                                                 const String& APrenoms) {
    TypeMaitreDeStage cle{};
    cle.NumeroEntreprise = AEntreprise;
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    return IndexEntrepriseNomPrenoms->Chercher(cle);
}

bool TXiMaitreDeStage::ResponsableDeLEntreprise(uint32_t AEntreprise, TypeMaitreDeStage& AResponsable) {
    for (uint32_t numero : MaitresDeStageDeLEntreprise(AEntreprise)) {
        const TypeMaitreDeStage& personne = GetArticle(numero, 2)->Contenu();
        if (personne.EstResponsableEntreprise) {
            AResponsable = personne;
            return true;
        }
    }
    return false;
}

uint32_t TXiMaitreDeStage::TrouverMaitreDeStage(uint32_t AEntreprise, const String& ANom,
                                                const String& APrenoms, bool ATolerance) {
    if (!ATolerance) return ChercherMaitreDeStage(AEntreprise, Trim(ANom), Trim(APrenoms));
    const String nom = NomAsciiMaitreDeStage(ANom);
    const String prenoms = NomAsciiMaitreDeStage(APrenoms);
    for (uint32_t numero : MaitresDeStageDeLEntreprise(AEntreprise)) {
        const TypeMaitreDeStage& personne = GetArticle(numero, 2)->Contenu();
        if (NomsEquivalents(personne.Nom, nom) && NomsEquivalents(personne.Prenoms, prenoms)) return numero;
    }
    return 0;
}
