#include "tables/people/TableBrv_Responsable.h"

#include "tables/pattern/RechercheTolerante.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiResponsable_Base)
TLX_CLASS_IMPL(TXiResponsable)

namespace {

// Blank: nothing but characters below 33.
bool EstTexteBlanc(StringView ATexte) {
    for (char16_t c : ATexte)
        if (c >= 33) return false;
    return true;
}

} // namespace

TXiResponsable_Base::TXiResponsable_Base(const TypeTablesResponsable& ATables) : FTables(ATables) {
    IndexIdentite = DeclarerIndex(true, {u"Nom", u"Prenoms", u"NumeroCivilite", u"NumeroCoordonnees"});
    IndexIdPrv = DeclarerIndexFiltre({u"IdPrv"});
    IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
    IndexIdentSconet = DeclarerIndex(false, {u"IdentSconet"});
    IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
    IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
    IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
    IndexRazeVer = DeclarerIndex(false, {u"NumeroRazeVer"});
    IndexProfession = DeclarerIndex(false, {u"NumeroProfession"});
    IndexSituation = DeclarerIndex(false, {u"NumeroSituation"});
}

void TXiResponsable_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    const struct {
        const char16_t* Champ;
        TXiClientServeur_* Table;
        bool NullAutorise;
    } references[] = {
        {u"NumeroAuthentifiant", FTables.Authentifiants, false},
        {u"NumeroAuthentifiantCAS", FTables.Authentifiants, true},
        {u"NumeroAuthentifiantENT", FTables.Authentifiants, false},
        {u"NumeroCivilite", FTables.Civilites, true},
        {u"NumeroCoordonnees", FTables.Coordonnees, true},
        {u"NumeroRazeVer", FTables.RazeVer, true},
        {u"NumeroProfession", FTables.Professions, true},
        {u"NumeroSituation", FTables.Situations, true},
    };
    for (const auto& r : references)
        if (r.Table) DeclarerReferencement(r.Champ, r.Table, r.NullAutorise);
}

void TXiResponsable::RemplirArticleDefaut(TypeResponsable& ARecord) {
    TXiResponsable_Base::RemplirArticleDefaut(ARecord);
    ARecord.EstExtrait = true;
    ARecord.DestinataireInfosGenerales = true;
    ARecord.IdPrv = IdPrvNonAttribue;
}

uint32_t TXiResponsable::ChercherParIdPrv(uint32_t AIdPrv) {
    if (AIdPrv == IdPrvNonAttribue) return 0;
    TypeResponsable cle{};
    cle.IdPrv = AIdPrv;
    return IndexIdPrv->ChercherPremier(cle, 1);
}

std::vector<uint32_t> TXiResponsable::ParcoursTolerant(const String& ANom, const String& APrenoms, uint32_t ACivilite,
                                                       bool AAvecCivilite, const String* AAdresse1) {
    std::vector<uint32_t> responsables;
    // The names may be held with either apostrophe ("D'Almeida" typed, "D’Almeida" in the
    // national files): the two spellings lie apart in the index, a walk starts from each.
    const std::vector<String> prenoms = ClesRechercheTolerante(APrenoms);
    for (const String& nom : ClesRechercheTolerante(ANom))
        for (const String& prenom : prenoms) {
            TypeResponsable cle{};
            cle.Nom = nom;
            cle.Prenoms = prenom;
            cle.NumeroCivilite = ACivilite;
            auto parcours = IndexIdentite->ParcoursDepuisCle(cle, AAvecCivilite ? 3 : 2);
            while (parcours.Suivant()) {
                const TypeResponsable& r = parcours.Article();
                if (!NomsEquivalents(r.Nom, ANom) || !NomsEquivalents(r.Prenoms, APrenoms) ||
                    (AAvecCivilite && r.NumeroCivilite != ACivilite))
                    break;
                const uint32_t numero = parcours.Numero();
                if (std::find(responsables.begin(), responsables.end(), numero) != responsables.end()) continue;
                if (AAdresse1) {
                    if (NomsEquivalents(GetPremiereLigneAdresse(numero), *AAdresse1)) return {numero};
                    continue;
                }
                responsables.push_back(numero);
            }
        }
    return responsables;
}

std::vector<uint32_t> TXiResponsable::NumerosResponsablesParNomEtPrenoms(const String& ANom, const String& APrenoms,
                                                                         bool ATolerant) {
    if (ATolerant) return ParcoursTolerant(ANom, APrenoms, 0, false, nullptr);
    TypeResponsable cle{};
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    return IndexIdentite->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiResponsable::NumerosResponsablesParIdentite(const String& ANom, const String& APrenoms,
                                                                     uint32_t ACivilite, bool ATolerant) {
    if (ATolerant) return ParcoursTolerant(ANom, APrenoms, ACivilite, true, nullptr);
    TypeResponsable cle{};
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    cle.NumeroCivilite = ACivilite;
    return IndexIdentite->NumerosCorrespondants(cle, 3);
}

uint32_t TXiResponsable::ChercherParIdentiteEtAdresse(const String& ANom, const String& APrenoms,
                                                      const String& AAdresse1, uint32_t ACivilite, bool ATolerant) {
    if (ATolerant) {
        const std::vector<uint32_t> trouves = ParcoursTolerant(ANom, APrenoms, ACivilite, true, &AAdresse1);
        return trouves.empty() ? 0 : trouves.front();
    }
    for (uint32_t numero : NumerosResponsablesParIdentite(ANom, APrenoms, ACivilite, false))
        if (Existe(numero) && AnsiSameText(GetPremiereLigneAdresse(numero), AAdresse1)) return numero;
    return 0;
}

uint32_t TXiResponsable::NombreResponsablesDelegues() const {
    uint32_t nombre = 0;
    for (uint32_t numero : *this)
        if (GetArticle(numero, 2)->Contenu().EstDelegue) ++nombre;
    return nombre;
}

void TXiResponsable::GetCoordonnees(uint32_t AResponsable, TypeCoordonnees& ACoordonnees) const {
    if (!FTables.Coordonnees) {
        ACoordonnees = TypeCoordonnees{};
        return;
    }
    TArticle<TypeResponsable>* article;
    if (!TryGetArticle(AResponsable, article) ||
        !FTables.Coordonnees->TryLireArticle(article->Contenu().NumeroCoordonnees, ACoordonnees))
        FTables.Coordonnees->RemplirArticleDefaut(ACoordonnees);
}

namespace {

template <class F>
auto ChampAdresseResponsable(const TXiResponsable& ATable, uint32_t AResponsable, F AChamp) {
    TypeCoordonnees coordonnees;
    ATable.GetCoordonnees(AResponsable, coordonnees);
    return AChamp(coordonnees);
}

} // namespace

String TXiResponsable::GetPremiereLigneAdresse(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.Adresse1; });
}
String TXiResponsable::GetDeuxiemeLigneAdresse(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.Adresse2; });
}
String TXiResponsable::GetTroisiemeLigneAdresse(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.Adresse3; });
}
String TXiResponsable::GetQuatriemeLigneAdresse(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.Adresse4; });
}
String TXiResponsable::GetCodePostal(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.CodePostal; });
}
String TXiResponsable::GetTelephoneFixe(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.TelephoneFixe; });
}
String TXiResponsable::GetAutreTelephone(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.AutreTelephone; });
}
String TXiResponsable::GetTelephonePortable(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.TelephonePortable.Numero; });
}
String TXiResponsable::GetEmail(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.Email; });
}
bool TXiResponsable::AvecSMSAutorise(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.SMSAutorise; });
}
bool TXiResponsable::AvecCourrierPapierAutorise(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.CourrierPapierAutorise; });
}
bool TXiResponsable::AvecAdressePrivee(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.AdressePrivee; });
}
bool TXiResponsable::AvecTelephonePortable(uint32_t A) const {
    return !EstTexteBlanc(GetTelephonePortable(A));
}
uint32_t TXiResponsable::NumeroPaysDuResponsable(uint32_t A) const {
    return ChampAdresseResponsable(*this, A, [](const TypeCoordonnees& c) { return c.NumeroPays; });
}

uint32_t TXiResponsable::NumeroVilleDuResponsable(uint32_t AResponsable) const {
    TArticle<TypeResponsable>* article;
    TArticle<TypeCoordonnees>* adresse;
    if (!FTables.Coordonnees || !TryGetArticle(AResponsable, article) ||
        !FTables.Coordonnees->TryGetArticle(article->Contenu().NumeroCoordonnees, adresse))
        return 0;
    return adresse->Contenu().NumeroVille;
}

std::vector<uint32_t> TXiResponsable::NumerosResponsablesDeLaVille(uint32_t AVille) const {
    std::vector<uint32_t> responsables;
    for (uint32_t numero : *this)
        if (NumeroVilleDuResponsable(numero) == AVille) responsables.push_back(numero);
    return responsables;
}

bool TXiResponsable::AdresseDifferente(uint32_t A, uint32_t B) const {
    TypeCoordonnees a;
    TypeCoordonnees b;
    GetCoordonnees(A, a);
    GetCoordonnees(B, b);
    for (const auto& [ligneA, ligneB] :
         {std::pair{&a.Adresse1, &b.Adresse1}, std::pair{&a.Adresse2, &b.Adresse2}, std::pair{&a.CodePostal, &b.CodePostal}})
        if (!ligneB->empty() && !NomsEquivalents(*ligneA, *ligneB)) return true;
    return b.NumeroVille != 0 && b.NumeroVille != a.NumeroVille;
}
