#include "storage/GestionStructure.h"

#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TStructureChamp)
TLX_CLASS_IMPL(TStructureChampChaine)
TLX_CLASS_IMPL(TStructureChampCardinal)
TLX_CLASS_IMPL(TStructureChampInteger)
TLX_CLASS_IMPL(TStructureIndex)
TLX_CLASS_IMPL(TStructureContraintePK)
TLX_CLASS_IMPL(TStructureTable)

namespace {

String Remplacer(const String& ATexte, StringView ACherche, StringView ARemplace) {
    String resultat;
    size_t debut = 0;
    for (size_t p; (p = ATexte.find(ACherche, debut)) != String::npos; debut = p + ACherche.size()) {
        resultat.append(ATexte, debut, p - debut);
        resultat.append(ARemplace);
    }
    resultat.append(ATexte, debut, String::npos);
    return resultat;
}

} // namespace

String TStructureChamp::AvecNull(const String& ADeclaration) const {
    return FNullInterdit ? ADeclaration + u" NOT NULL" : ADeclaration;
}

String TStructureChampChaine::GetDeclaration() {
    return AvecNull(Format(u"VARCHAR (%d)", int64_t(FTaille)));
}

String TStructureChampChaine::GetValeur() {
    String texte = FValeurChaine;
    if (FFormatSQLST == FSSQL_MySQL && texte.find(u'\\') != String::npos)
        texte = Remplacer(texte, u"\\", u"\\\\");
    return u"'" + Remplacer(texte, u"'", u"''") + u"'";
}

void TStructureChampChaine::SetValeur(const String& AValeur) {
    FValeurChaine = FFormatSQLST == FSSQL_Oracle ? Remplacer(AValeur, u"\r\n", u"\\n") : AValeur;
}

String TStructureChampCardinal::GetDeclaration() {
    return AvecNull(FFormatSQLST == FSSQL_MySQL ? u"INTEGER UNSIGNED" : u"INTEGER");
}

String TStructureChampCardinal::GetValeur() {
    return Format(u"%d", int64_t(FValeur));
}

String TStructureChampInteger::GetDeclaration() {
    return AvecNull(u"INTEGER");
}

String TStructureChampInteger::GetValeur() {
    return Format(u"%d", FValeur);
}

TStructureTable::~TStructureTable() = default;

TStructureChamp* TStructureTable::AjouterChamp(std::unique_ptr<TStructureChamp> AChamp) {
    AChamp->FFormatSQLST = FFormat;
    FChamps.push_back(std::move(AChamp));
    return FChamps.back().get();
}

void TStructureTable::AjouterIndex(std::unique_ptr<TStructureIndex> AIndex) {
    FIndex.push_back(std::move(AIndex));
}

void TStructureTable::SetClePrimaire(std::unique_ptr<TStructureContraintePK> ACle) {
    FClePrimaire.reset();
    FClePrimaire = std::move(ACle);
}

TStructureChamp* TStructureTable::ChercherChamp(const String& ANom) const {
    for (const auto& champ : FChamps)
        if (SameText(champ->FNom, ANom)) return champ.get();
    return nullptr;
}
