<?xml version="1.0" encoding="UTF-8"?>
<!-- The data page of a document received from the national system: the individuals, then each
     division and group with its services, the subjects and teachers named from the document. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie"/>
  <xsl:key name="matiere" match="MATIERE" use="@CODE"/>
  <xsl:key name="individu" match="INDIVIDU" use="@ID"/>
  <xsl:template match="/STS_TLX">
    <html>
      <head><meta charset="UTF-8"/><title>Document STSWEB - données</title></head>
      <body>
        <h1 id="individus">Individus</h1>
        <table border="1">
          <tr><th>Identifiant</th><th>Nom</th><th>Prénom</th><th>Fonction</th></tr>
          <xsl:for-each select="DONNEES/INDIVIDUS/INDIVIDU">
            <tr><td><xsl:value-of select="@ID"/></td><td><xsl:value-of select="NOM_USAGE"/></td>
              <td><xsl:value-of select="PRENOM"/></td><td><xsl:value-of select="FONCTION"/></td></tr>
          </xsl:for-each>
        </table>
        <xsl:for-each select="DONNEES/STRUCTURE/DIVISIONS/DIVISION">
          <h2 id="division-{@CODE}">Division <xsl:value-of select="@CODE"/></h2>
          <xsl:apply-templates select="SERVICES"/>
        </xsl:for-each>
        <xsl:for-each select="DONNEES/STRUCTURE/GROUPES/GROUPE">
          <h2 id="groupe-{@CODE}">Groupe <xsl:value-of select="@CODE"/> - <xsl:value-of select="LIBELLE_LONG"/></h2>
          <xsl:apply-templates select="SERVICES"/>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="SERVICES">
    <table border="1">
      <tr><th>Matière</th><th>Modalité</th><th>Heures</th><th>Enseignants</th></tr>
      <xsl:for-each select="SERVICE">
        <tr>
          <td><xsl:value-of select="@CODE_MATIERE"/> - <xsl:value-of select="key('matiere', @CODE_MATIERE)/LIBELLE_LONG"/></td>
          <td><xsl:value-of select="@CODE_MOD_COURS"/></td>
          <td><xsl:value-of select="HEURES"/></td>
          <td>
            <xsl:for-each select="ENSEIGNANTS/ENSEIGNANT">
              <xsl:value-of select="key('individu', @ID)/NOM_USAGE"/> (<xsl:value-of select="HEURES_AGENT"/>)
            </xsl:for-each>
          </td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
